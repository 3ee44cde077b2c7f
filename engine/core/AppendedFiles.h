#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace engine {

/// The files that the game only ever appends to: the log, its page and the usage events.
///
/// An entry goes into all of its files whole, or into none: a write that fails (a full disk, a size limit) is cut back
/// on the descriptor that it went through, so a link or a file put at the path meanwhile is left as it is.
///
/// While writes fail, entries are lost. The standard output says so once when the first is lost, and once when writing
/// has held again, with the number of each kind lost: one outage for all these files together. Main thread only.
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
};

}  // namespace engine
