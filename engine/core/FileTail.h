#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The end of an open file, read back from its end only as far as it is asked for: a file that only grows can be
/// looked at behind its last entries without reading it whole.
class FileTail {
public:
    FileTail(int descriptor, std::uint64_t size) : _descriptor(descriptor), _size(size), _start(size) {}

    std::uint64_t Size() const { return _size; }
    /// The bytes from `offset` (at most the size) to the end. Throws `std::system_error` when they cannot be read.
    std::string_view From(std::uint64_t offset);
    /// Just past the last line feed before `end`, or 0: where the line that holds the byte before `end` begins.
    std::uint64_t LineStart(std::uint64_t end);

private:
    int _descriptor;
    std::uint64_t _size, _start;
    /// The bytes from `_start` to the end.
    std::string _bytes;
};

}  // namespace engine
