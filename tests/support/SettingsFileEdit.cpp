#include "tests/support/SettingsFileEdit.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/host/Settings.h"

void EditSettingsFile(const std::filesystem::path& folder, const std::string& sql) {
    engine::Settings::Close();
    sqlite3* database = nullptr;
    char* error = nullptr;
    const bool isDone = sqlite3_open((folder / "settings.db").c_str(), &database) == SQLITE_OK &&
                        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    const std::string message = error ? error : sqlite3_errmsg(database);
    sqlite3_free(error);
    sqlite3_close(database);
    if (!isDone) throw std::runtime_error(sql + ": " + message);
    engine::Settings::Open(folder);
}
