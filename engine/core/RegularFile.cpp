#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

RegularFile::RegularFile(const std::filesystem::path& path, int flags) {
    struct stat before{};
    if (stat(path.c_str(), &before) != 0) {
        _isMissing = errno == ENOENT;
        return;
    }
    // Opening a pipe waits for a writer, and opening a device can act on it: neither is opened at all.
    if (!S_ISREG(before.st_mode)) return;
    // And should something else be put there meanwhile, opening it still cannot wait.
    _descriptor = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat after{};
    if (_descriptor < 0) return;
    if (fstat(_descriptor, &after) != 0 || !S_ISREG(after.st_mode)) {
        close(_descriptor);
        _descriptor = -1;
        return;
    }
    _size = static_cast<std::uint64_t>(after.st_size);
}

RegularFile::~RegularFile() {
    if (_descriptor >= 0) close(_descriptor);
}

bool RegularFile::BeginsAs(std::string_view head) const {
    std::string begins(std::min<std::uint64_t>(_size, head.size()), '\0');
    for (std::size_t done = 0; done < begins.size();) {
        const ssize_t count = pread(_descriptor, begins.data() + done, begins.size() - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw std::system_error(count < 0 ? errno : EIO, std::generic_category(), "Cannot read");
        done += static_cast<std::size_t>(count);
    }
    return head.starts_with(begins);
}

}  // namespace engine
