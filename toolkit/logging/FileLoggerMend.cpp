#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/AppendedFiles.h"
#include "engine/core/FileTail.h"
#include "engine/core/RegularFile.h"
#include "toolkit/logging/FileLogger.h"
#include "toolkit/logging/LogEntry.h"

namespace toolkit {

using namespace engine;

namespace {

/// The lengths of the beginnings of `entry` that `text` ends with, 0 among them.
std::vector<std::size_t> BeginningsAtEnd(std::string_view entry, std::string_view text) {
    // Knuth, Morris and Pratt: `border[i]` is the longest beginning of entry[0..i], short of all of it, that ends it
    // too.
    std::vector<std::size_t> border(entry.size(), 0);
    for (std::size_t i = 1, length = 0; i < entry.size(); ++i) {
        while (length > 0 && entry[i] != entry[length]) length = border[length - 1];
        if (entry[i] == entry[length]) ++length;
        border[i] = length;
    }
    std::size_t matched = 0;
    for (const char letter : text) {
        if (matched == entry.size()) matched = border[matched - 1];
        while (matched > 0 && letter != entry[matched]) matched = border[matched - 1];
        if (letter == entry[matched]) ++matched;
    }
    std::vector<std::size_t> lengths;
    for (; matched > 0; matched = border[matched - 1]) lengths.push_back(matched);
    lengths.push_back(0);
    return lengths;
}

}  // namespace

// The page takes each row before the text takes its entry, and an entry that fails is cut back the other way
// (`AppendedFiles`). So a kill leaves the page at most a part of a row after its last whole one, and the text, after
// the entry of the row before the last, nothing, a part or all of the last row's entry. The part of a row is cut back,
// and the entry is written to the text again unless the text holds it whole. Files in any other state (one deleted
// or edited, or left so by an older version) are left as they are: nothing is mended on a guess. Only the zeros that a
// power cut leaves at the end of either are cut first, and nothing but the ends of the files is read (`AppendedFiles`).
void FileLogger::Mend(const std::string& textPath, const std::string& pagePath) {
    AppendedFiles::CutTornLine(pagePath, LogEntry::PageHead());
    AppendedFiles::CutZeros(textPath, LogEntry::ByteOrderMark);
    const std::uint64_t headSize = LogEntry::PageHead().size(), markSize = LogEntry::ByteOrderMark.size();
    try {
        // Cut through their descriptors: what is put at the paths meanwhile is not ours to cut.
        const RegularFile page(pagePath, O_RDWR), text(textPath, O_RDWR);
        if (!page.IsOpen() || page.Size() <= headSize) return;
        if (!text.IsOpen() && !text.IsMissing()) return;
        FileTail rows(page.Descriptor(), page.Size()), entries(text.Descriptor(), text.Size());
        const auto rowBefore = [&](std::uint64_t end) -> std::pair<std::uint64_t, std::optional<LogEntry>> {
            const std::uint64_t start = rows.LineStart(end - 1);
            if (start < headSize) return {start, std::nullopt};
            return {start, LogEntry::OfRow(rows.From(start).substr(0, end - start))};
        };
        const auto [lastStart, last] = rowBefore(page.Size());
        if (!last) return;
        const std::string entry = last->Text();

        // Where the last entry may begin in the text, and where the entries before it that the text holds as the page
        // does begin.
        struct Candidate {
            std::uint64_t Start, Before;
        };
        std::vector<Candidate> candidates;
        const std::uint64_t from = text.Size() - std::min<std::uint64_t>(text.Size(), entry.size());
        for (const std::size_t length : BeginningsAtEnd(entry, entries.From(from))) {
            candidates.push_back({text.Size() - length, text.Size() - length});
        }
        // A first entry that is torn within the byte order mark before it.
        if (text.Size() > 0 && text.Size() < markSize && LogEntry::ByteOrderMark.starts_with(entries.From(0))) {
            candidates.push_back({0, 0});
        }

        // Each step back through the page leaves the candidates whose text holds that row's entry before them, till one
        // is left; at the head of the page, the text must begin there.
        std::uint64_t rowEnd = lastStart;
        for (bool isFirst = true; !candidates.empty() && (isFirst || candidates.size() > 1); isFirst = false) {
            std::vector<Candidate> held;
            if (rowEnd <= headSize) {
                for (const Candidate& candidate : candidates) {
                    const bool isAtMark =
                        candidate.Before == markSize && entries.From(0).starts_with(LogEntry::ByteOrderMark);
                    if (candidate.Before == 0 || isAtMark) held.push_back(candidate);
                }
                candidates = held;
                break;
            }
            const auto [start, row] = rowBefore(rowEnd);
            if (!row) return;
            const std::string previous = row->Text();
            for (const Candidate& candidate : candidates) {
                if (candidate.Before >= previous.size() &&
                    entries.From(candidate.Before - previous.size()).starts_with(previous)) {
                    held.push_back({candidate.Start, candidate.Before - previous.size()});
                }
            }
            candidates = held;
            rowEnd = start;
        }
        if (candidates.size() != 1 || text.Size() - candidates[0].Start == entry.size()) return;

        if (text.Size() > 0) (void)ftruncate(text.Descriptor(), static_cast<off_t>(candidates[0].Start));
        if (!AppendedFiles::Append(AppendedFiles::Kind::Message, {{textPath, LogEntry::ByteOrderMark, entry}})) {
            // Without room for it, the entry is lost from both.
            (void)ftruncate(page.Descriptor(), static_cast<off_t>(lastStart > headSize ? lastStart : 0));
        }
    } catch (const std::system_error&) {
        // Unreadable: left as they are.
    } catch (const FileTail::OutOfReach&) {
        // Rows or entries longer than any of ours, or so many alike that they cannot be told apart within reach.
    }
}

}  // namespace toolkit
