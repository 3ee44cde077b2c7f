#include "engine/core/FileTail.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

constexpr std::uint64_t LeastRead = 4096;

}  // namespace

std::string_view FileTail::From(std::uint64_t offset) {
    if (offset < _start) {
        // Read at least as much again as is held, so that walking back line by line reads each byte about once.
        const std::uint64_t wanted = std::max({_start - offset, LeastRead, static_cast<std::uint64_t>(_bytes.size())});
        const std::uint64_t start = _start > wanted ? _start - wanted : 0;
        std::string bytes(_start - start, '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count =
                pread(_descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(start + done));
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) throw std::system_error(count < 0 ? errno : EIO, std::generic_category(), "Cannot read");
            done += static_cast<std::size_t>(count);
        }
        _bytes.insert(0, bytes);
        _start = start;
    }
    return std::string_view(_bytes).substr(offset - _start);
}

std::uint64_t FileTail::LineStart(std::uint64_t end) {
    for (std::uint64_t from = end;;) {
        const std::size_t feed = From(from).substr(0, end - from).rfind('\n');
        if (feed != std::string_view::npos) return from + feed + 1;
        if (from == 0) return 0;
        // Search what is held already, then have `From` read further back.
        from = _start < from ? _start : from - std::min(from, LeastRead);
    }
}

}  // namespace engine
