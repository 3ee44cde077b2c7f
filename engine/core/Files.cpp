/*
 * Reads and writes files whole, turning a failed stream into an exception that carries the path.
 */
#include "engine/core/Files.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

[[noreturn]] void Fail(const char* action, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), action + path.string());
}

void Put(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Closing flushes what is still buffered, so the test has to come after it to notice a write
    // that fails only then.
    file.close();
    if (!file) Fail("Cannot write ", path);
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) Fail("Cannot read ", path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The draft lies in the same folder as its target, so the rename can replace the old file in
    // one step.
    const std::filesystem::path draft = path.string() + ".part";
    Put(draft, bytes);
    std::filesystem::rename(draft, path);
}

}  // namespace engine
