#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <variant>

struct sqlite3;

namespace engine {

/// One SQLite file with the table `settings(key, value)`. Every failure throws.
class SettingsFile {
public:
    using Setting = std::variant<int, std::string>;
    using Table = std::map<std::string, Setting, std::less<>>;
    /// No value removes the key.
    using Changes = std::map<std::string, std::optional<Setting>>;

    /// The file can be reached, but what it holds is not a sound table.
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };

    explicit SettingsFile(const std::filesystem::path& path);

    void CreateTable();
    /// Checks the whole file on the way.
    Table Read();
    /// All of them or none.
    void Write(const Changes& changes);
    /// Replaces that file in one step.
    void CopyTo(const std::filesystem::path& path);

private:
    class Statement;

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace engine
