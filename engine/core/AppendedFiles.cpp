#include "engine/core/AppendedFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <ranges>
#include <system_error>
#include <vector>

#include "engine/core/FileTail.h"
#include "engine/core/RegularFile.h"

namespace engine {

namespace {

struct Opened {
    int Descriptor;
    off_t Size;
    bool IsRegular;
    std::size_t Written = 0;
};

struct Failure {
    std::string Path;
    int Error = 0;
    std::size_t Bytes = 0;
};

struct Outcome {
    Failure Failed;
    /// What each piece put in its file.
    std::vector<std::size_t> Written;
};

/// Answers the reason that stopped the write, or 0 once every byte is written.
int WriteAll(Opened& file, std::string_view bytes) {
    while (file.Written < bytes.size()) {
        const ssize_t count = write(file.Descriptor, bytes.data() + file.Written, bytes.size() - file.Written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return count < 0 ? errno : ENOSPC;
        file.Written += static_cast<std::size_t>(count);
    }
    return 0;
}

/// Writes every piece, and cuts back those written when one fails.
Outcome Write(std::initializer_list<AppendedFiles::Piece> pieces) {
    std::vector<Opened> opened;
    Failure failure;
    for (const AppendedFiles::Piece& piece : pieces) {
        // Opening a pipe that nothing reads would wait for good: it fails instead, and one that a reader cannot take at
        // once loses the entry, as a full disk does.
        const int descriptor =
            open(piece.Path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        struct stat status{};
        if (descriptor < 0 || fstat(descriptor, &status) != 0) {
            failure = {piece.Path.string(), errno, piece.Head.size() + piece.Entry.size()};
            if (descriptor >= 0) close(descriptor);
            break;
        }
        Opened& file = opened.emplace_back(Opened{descriptor, status.st_size, S_ISREG(status.st_mode)});
        const std::string bytes =
            file.Size == 0 ? fmt::format("{}{}", piece.Head, piece.Entry) : std::string(piece.Entry);
        if (const int error = WriteAll(file, bytes)) {
            failure = {piece.Path.string(), error, bytes.size()};
            break;
        }
    }
    Outcome outcome{failure, {}};
    for (const Opened& file : opened) outcome.Written.push_back(file.Written);
    // Last piece first, so that a kill on the way leaves no piece holding any of the entry that an earlier one lacks.
    for (const Opened& file : std::views::reverse(opened)) {
        // Through the descriptor: whatever has been put at the path since is not ours to cut.
        if (failure.Error != 0 && file.Written > 0 && file.IsRegular) (void)ftruncate(file.Descriptor, file.Size);
        close(file.Descriptor);
    }
    return outcome;
}

struct Outage {
    bool IsOn = false;
    std::array<int, 2> Lost{};
    /// For each file whose write failed, how much it has yet to take whole.
    std::map<std::string, std::size_t, std::less<>> Owed;
};

Outage outage;

// An outage begins with the first entry lost, and is over once writing has held: each file whose write failed has
// taken whole, since its last failure, as many bytes as that failure tried to write. A file whose room stays as it was
// (the end of its last block on a full disk, a size limit) takes less than that before it fails again, so a disk that
// stays full is never told as written again, however many short entries still fit; and the entries of one file do not
// end an outage that another file is in.
void Note(AppendedFiles::Kind kind, std::initializer_list<AppendedFiles::Piece> pieces, const Outcome& outcome) {
    if (const Failure& failure = outcome.Failed; failure.Error != 0) {
        outage.Owed[failure.Path] = failure.Bytes;
        ++outage.Lost[static_cast<int>(kind)];
        if (outage.IsOn) return;
        outage.IsOn = true;
        fmt::print("Exception during logging to text file: Cannot write {}: {}\n", failure.Path,
                   std::strerror(failure.Error));
        std::fflush(stdout);
        return;
    }
    if (!outage.IsOn) return;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto owed = outage.Owed.find(pieces.begin()[i].Path.string());
        if (owed == outage.Owed.end()) continue;
        if (owed->second <= outcome.Written[i]) {
            outage.Owed.erase(owed);
        } else {
            owed->second -= outcome.Written[i];
        }
    }
    if (!outage.Owed.empty()) return;
    fmt::print("Logging to text file resumed, messages lost: {}, usage events lost: {}\n", outage.Lost[0],
               outage.Lost[1]);
    std::fflush(stdout);
    outage = {};
}

}  // namespace

bool AppendedFiles::Append(Kind kind, std::initializer_list<Piece> pieces) {
    const Outcome outcome = Write(pieces);
    Note(kind, pieces, outcome);
    return outcome.Failed.Error == 0;
}

void AppendedFiles::CutZeros(const std::filesystem::path& path, std::string_view head) {
    try {
        const RegularFile file(path, O_RDWR);
        if (!file.IsOpen() || file.Size() <= head.size() || !file.BeginsAs(head)) return;
        // The head holds no zero, so they begin after it.
        const std::uint64_t end = FileTail(file.Descriptor(), file.Size()).ZerosStart();
        if (end < file.Size()) (void)ftruncate(file.Descriptor(), static_cast<off_t>(end));
    } catch (const std::system_error&) {
        // Unreadable: left as it is.
    }
}

void AppendedFiles::CutTornLine(const std::filesystem::path& path, std::string_view head) {
    CutZeros(path, head);
    try {
        const RegularFile file(path, O_RDWR);
        const std::uint64_t size = file.Size();
        // A file that does not begin as ours do is left as it is.
        if (!file.IsOpen() || size == 0 || !file.BeginsAs(head)) return;
        FileTail tail(file.Descriptor(), size);
        if (size <= head.size() || tail.From(size - 1) != "\n") {
            const std::uint64_t end = tail.LineStart(size);
            (void)ftruncate(file.Descriptor(), end > head.size() ? static_cast<off_t>(end) : 0);
        }
    } catch (const std::system_error&) {
        // Unreadable: left as it is.
    } catch (const FileTail::OutOfReach&) {
        // A last line longer than any entry of ours is no entry torn by a kill.
    }
}

}  // namespace engine
