#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Whole numbers and texts by key, kept in settings.db.
///
/// All writes of a frame reach the disk together or not at all. A good copy is kept at each launch; a damaged file is
/// set aside, never deleted, and the copy takes over. A failed write is logged and tried again.
class Settings {
public:
    static bool HasKey(std::string_view key);
    /// An integer reads as its text, and a text that is a whole integer as that integer; anything else of the other
    /// kind reads as the fallback. A stored integer that an int cannot hold is a text of its digits.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Commits now what the end of the frame would.
    static void Save();

    /// For the host. Throws when the folder cannot be used or another instance has it.
    static void Open(const std::filesystem::path& folder);
    static void EndFrame();
    static void Close();
};

}  // namespace engine
