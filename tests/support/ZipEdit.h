#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

/// Rewrites one entry of a zip as a tool outside the game would, with a checksum that fits its new bytes, and keeps the
/// rest as it was, the zip's comment too. `change` gets the entry's bytes; null deletes it.
void EditZipEntry(const std::filesystem::path& zip, const std::string& entry,
                  const std::function<std::optional<std::string>(std::string bytes)>& change);

/// Sets the zip's comment, and keeps its entries as they were.
void SetZipComment(const std::filesystem::path& zip, const std::string& comment);
