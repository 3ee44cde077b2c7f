#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace engine {

/// The files that the game only ever appends to: the log, its page and the usage events.
///
/// An entry goes into all of its files whole, or into none: a write that fails (a full disk, a size limit) is cut back
/// on the descriptor that it went through, so a link or a file put at the path meanwhile is left as it is.
/// The files are written in the order given and cut back in the other, so a kill on the way leaves at most one file
/// holding a part of the entry, and none holding any of it that a file before it lacks: the first file can be the
/// one from which the others are mended at the next launch.
///
/// While writes fail, entries are lost. The standard output says so once when the first is lost, and once when writing
/// has held again, with the number of each kind lost: one outage for all these files together. Main thread only.
///
/// What a launch does with what it finds at their paths, so that nothing there can make it wait, or read or hold more
/// than a few times `FileTail::Reach`:
/// - A regular file that begins as the game's do: zeros at its end, as a power cut leaves them, are cut once; then
///   only its last `FileTail::Reach` bytes at most are read to mend it, and a longer last line is left as it is.
/// - A regular file that does not (another program's, however large): at most its first bytes and its last
///   `FileTail::Reach` are read. It is left as it is, and entries are appended to it.
/// - Anything else (a pipe, a device, a folder, or a link to one) is never opened to be read or cut
///   (`RegularFile`). Entries are written to it without waiting: a pipe takes them while something reads it and has
///   room, and otherwise they are lost, as on a full disk.
class AppendedFiles {
public:
    enum class Kind { Message, UsageEvent };

    struct Piece {
        std::filesystem::path Path;
        /// Begins the file when it is empty: new, or left empty by an entry that failed.
        std::string_view Head;
        std::string_view Entry;
    };

    /// Answers whether the entry was written.
    static bool Append(Kind kind, std::initializer_list<Piece> pieces);

    /// At launch, before the first entry: the zeros that a power cut can leave at the end of a file that begins with
    /// the head are cut back, once. Any other file, or a file that is not a regular one, is left as it is.
    static void CutZeros(const std::filesystem::path& path, std::string_view head);
    /// At launch, before the first entry, for a file whose entries are lines: its zeros are cut as by `CutZeros`, then
    /// a part of a line that a kill left at its end is cut back, and the head too when no whole line follows it. A
    /// file that does not begin with the head, that cannot be read, or whose last line is longer than any entry
    /// (`FileTail::Reach`), is left as it is.
    static void CutTornLine(const std::filesystem::path& path, std::string_view head);
};

}  // namespace engine
