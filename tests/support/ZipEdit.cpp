/*
 * Changes a zip in place with libzip. Both functions open the archive, register a change and let
 * `zip_close` write it; until then the file on disk stays as it was. If any step fails, the
 * archive is discarded and an exception carries libzip's reason.
 */
#include "tests/support/ZipEdit.h"

#include <zip.h>

#include <stdexcept>

void EditZipEntry(const std::filesystem::path& zip, const std::string& entry,
                  const std::function<std::optional<std::string>(std::string bytes)>& change) {
    int code = 0;
    ::zip* archive = zip_open(zip.c_str(), 0, &code);
    if (!archive) throw std::runtime_error("Cannot open " + zip.string());
    zip_stat_t status;
    zip_file_t* file =
        zip_stat(archive, entry.c_str(), 0, &status) == 0 ? zip_fopen_index(archive, status.index, 0) : nullptr;
    std::string bytes(file ? status.size : 0, '\0');
    // A missing entry or a short read both count as unread; `change` is then not called and
    // nothing is written.
    const bool isRead = file && zip_fread(file, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size());
    if (file) zip_fclose(file);
    // It must live until the archive is closed.
    const std::optional<std::string> changed = isRead ? change(bytes) : std::nullopt;
    bool ok = isRead;
    // `status.index` is only filled in when the entry was found, which `ok` vouches for here.
    if (ok && !changed) ok = zip_delete(archive, status.index) == 0;
    if (ok && changed) {
        // The last 0 leaves the buffer's ownership here: libzip reads it during `zip_close` and
        // does not free it.
        zip_source_t* source = zip_source_buffer(archive, changed->data(), changed->size(), 0);
        ok = source && zip_file_replace(archive, status.index, source, 0) == 0;
    }
    if (!ok || zip_close(archive) != 0) {
        // The text belongs to the archive, so it is copied before the discard. A failed
        // `zip_close` leaves the archive open, which is why that path discards it as well.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("Cannot change " + entry + " in " + zip.string() + ": " + reason);
    }
}

void SetZipComment(const std::filesystem::path& zip, const std::string& comment) {
    int code = 0;
    ::zip* archive = zip_open(zip.c_str(), 0, &code);
    if (!archive) throw std::runtime_error("Cannot open " + zip.string());
    // The zip format stores this length in 16 bits, so a comment can have at most 65535 bytes.
    if (zip_set_archive_comment(archive, comment.data(), static_cast<zip_uint16_t>(comment.size())) != 0 ||
        zip_close(archive) != 0) {
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("Cannot change the comment of " + zip.string() + ": " + reason);
    }
}
