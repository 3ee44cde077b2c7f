/*
 * Reads the end of a file by offset, so the descriptor's own position is neither used nor moved.
 * `From` grows one buffer backwards as needed, and `LineStart` searches through it. `ZerosStart`
 * passes that buffer by, with a chunk of its own and no limit of reach.
 */
#include "engine/core/FileTail.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

constexpr std::uint64_t LeastRead = 4096;
constexpr std::size_t ZeroChunk = 1 << 16;

}  // namespace

// Loops because `pread` may deliver less than asked. A file that ends before `count` bytes, having
// shrunk since its size was taken, throws as EIO.
void FileTail::Read(char* bytes, std::uint64_t count, std::uint64_t offset) const {
    for (std::uint64_t done = 0; done < count;) {
        const ssize_t read = pread(_descriptor, bytes + done, count - done, static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) throw std::system_error(read < 0 ? errno : EIO, std::generic_category(), "Cannot read");
        done += static_cast<std::uint64_t>(read);
    }
}

// The view points into `_bytes`, so a later call that reads further back makes it invalid.
std::string_view FileTail::From(std::uint64_t offset) {
    const std::uint64_t farthest = Farthest();
    if (offset < farthest) throw OutOfReach();
    if (offset < _start) {
        // Read at least as much again as is held, so that walking back line by line reads each byte about once.
        const std::uint64_t wanted = std::max({_start - offset, LeastRead, static_cast<std::uint64_t>(_bytes.size())});
        // With a size of 10000 and nothing held, an offset of 9999 wants 4096 bytes and so reads
        // from 5904.
        const std::uint64_t start = std::max(farthest, _start > wanted ? _start - wanted : 0);
        std::string bytes(_size - start, '\0');
        Read(bytes.data(), _start - start, start);
        std::ranges::copy(_bytes, bytes.begin() + static_cast<std::ptrdiff_t>(_start - start));
        _bytes.swap(bytes);
        _start = start;
    }
    return std::string_view(_bytes).substr(offset - _start);
}

std::uint64_t FileTail::LineStart(std::uint64_t end) {
    const std::uint64_t farthest = Farthest();
    for (std::uint64_t from = end;;) {
        // The first round searches an empty range, as `from` is still `end`. Cutting the view at
        // `end` keeps later line feeds out.
        const std::size_t feed = From(from).substr(0, end - from).rfind('\n');
        if (feed != std::string_view::npos) return from + feed + 1;
        if (from == 0) return 0;
        if (from <= farthest) throw OutOfReach();
        // Search what is held already, then have `From` read further back.
        from = _start < from ? _start : std::max(farthest, from - std::min(from, LeastRead));
    }
}

std::uint64_t FileTail::ZerosStart() const {
    static constexpr std::array<char, ZeroChunk> Zeros{};
    std::array<char, ZeroChunk> chunk;
    for (std::uint64_t end = _size; end > 0;) {
        const std::uint64_t start = end - std::min<std::uint64_t>(end, ZeroChunk);
        auto count = static_cast<std::size_t>(end - start);
        Read(chunk.data(), count, start);
        // The comparison has found a byte other than zero, so the loop below stops before `count`
        // reaches 0.
        if (std::memcmp(chunk.data(), Zeros.data(), count) != 0) {
            while (chunk[count - 1] == '\0') --count;
            // In a file of two letters and three zeros, `count` falls from 5 to 2, and the zeros
            // start at 2.
            return start + count;
        }
        end = start;
    }
    return 0;
}

}  // namespace engine
