#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

/// A file of the data folder, opened only when it is a regular file. What is at the path is looked at before it is
/// opened, and again once it is open: so a pipe, a device, a folder, or a link to one, is never opened, read or cut,
/// and opening never waits for another program.
class RegularFile {
public:
    /// `flags` as `open` takes them, such as `O_RDONLY` or `O_RDWR`.
    RegularFile(const std::filesystem::path& path, int flags);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    /// A regular file, now open.
    bool IsOpen() const { return _descriptor >= 0; }
    /// Nothing at the path (or a link to nothing).
    bool IsMissing() const { return _isMissing; }
    int Descriptor() const { return _descriptor; }
    std::uint64_t Size() const { return _size; }
    /// Whether the file begins as `head` does: with all of it, or when shorter, with a beginning of it. Throws
    /// `std::system_error` when it cannot be read.
    bool BeginsAs(std::string_view head) const;

private:
    int _descriptor = -1;
    bool _isMissing = false;
    std::uint64_t _size = 0;
};

}  // namespace engine
