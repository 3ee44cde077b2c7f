#pragma once

#include <filesystem>
#include <string>

/// Whole files at a time. Each throws, with the path and the reason, when it fails.
namespace engine {

std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
