#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The end of an open file, read back from its end only as far as it is asked for, and never further than `Reach`: a
/// file that only grows can be looked at behind its last entries without reading it whole, and whatever is found at
/// its end (a file of another program, a tail of garbage without a line feed) costs at most that much memory.
class FileTail {
public:
    /// How far back from the end a tail is read at most: far more than the longest entry that the game appends.
    static constexpr std::uint64_t Reach = 4 << 20;

    /// Asked for bytes further back than `Reach`.
    struct OutOfReach : std::runtime_error {
        OutOfReach() : std::runtime_error("Further back than the end of a file is read") {}
    };

    FileTail(int descriptor, std::uint64_t size) : _descriptor(descriptor), _size(size), _start(size) {}

    std::uint64_t Size() const { return _size; }
    /// The bytes from `offset` (at most the size) to the end. Throws `OutOfReach`, or `std::system_error` when they
    /// cannot be read.
    std::string_view From(std::uint64_t offset);
    /// Just past the last line feed before `end`, or 0: where the line that holds the byte before `end` begins.
    /// Throws as `From` does, so a line that begins further back than `Reach` is never read.
    std::uint64_t LineStart(std::uint64_t end);
    /// Where the zeros that end the file begin: the size when its last byte is another. They are read back a fixed
    /// chunk at a time, one chunk held, as far as they go: a power cut can leave any number of them.
    std::uint64_t ZerosStart() const;

private:
    /// The first byte within reach.
    std::uint64_t Farthest() const { return _size - std::min(_size, Reach); }
    void Read(char* bytes, std::uint64_t count, std::uint64_t offset) const;

    int _descriptor;
    std::uint64_t _size, _start;
    /// The bytes from `_start` to the end.
    std::string _bytes;
};

}  // namespace engine
