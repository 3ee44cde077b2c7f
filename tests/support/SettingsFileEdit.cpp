/*
 * Reaches settings.db through SQLite connections of its own, beside the one the engine keeps.
 * Editing closes the engine's settings around the change, while asking only has them saved first.
 * Holding forks a child that takes and releases the database on a timetable, and a pipe tells the
 * parent how the first take went, so the caller resumes only once the file is held.
 */
#include "tests/support/SettingsFileEdit.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <stdexcept>

#include "engine/host/Settings.h"

void EditSettingsFile(const std::filesystem::path& folder, const std::string& sql) {
    engine::Settings::Close();
    sqlite3* database = nullptr;
    char* error = nullptr;
    const bool isDone = sqlite3_open((folder / "settings.db").c_str(), &database) == SQLITE_OK &&
                        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    // Copied here because both the error text and the connection's own message are gone after the
    // next two calls.
    const std::string message = error ? error : sqlite3_errmsg(database);
    sqlite3_free(error);
    // SQLite can hand out a connection even when opening fails, so it is closed in either case.
    sqlite3_close(database);
    if (!isDone) throw std::runtime_error(sql + ": " + message);
    engine::Settings::Open(folder);
}

std::string AskSettingsFile(const std::filesystem::path& folder, const std::string& sql) {
    std::string answer;
    const auto take = [](void* into, int, char** columns, char**) {
        auto& text = *static_cast<std::string*>(into);
        // SQLite calls this for each row. Text once taken is not overwritten, and a null column is
        // skipped, as a string cannot be made from a null pointer.
        if (text.empty() && columns[0]) text = columns[0];
        return 0;
    };
    engine::Settings::Save();
    sqlite3* database = nullptr;
    char* error = nullptr;
    const bool isDone = sqlite3_open((folder / "settings.db").c_str(), &database) == SQLITE_OK &&
                        sqlite3_exec(database, sql.c_str(), take, &answer, &error) == SQLITE_OK;
    const std::string message = error ? error : sqlite3_errmsg(database);
    sqlite3_free(error);
    sqlite3_close(database);
    if (!isDone) throw std::runtime_error(sql + ": " + message);
    return answer;
}

pid_t HoldSettingsFile(const std::filesystem::path& folder, const std::string& take, double seconds,
                       const std::string& release, int times, double free) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("No pipe for the holder of settings.db");
    const pid_t holder = fork();
    if (holder == 0) {
        sqlite3* database = nullptr;
        bool isHeld = sqlite3_open((folder / "settings.db").c_str(), &database) == SQLITE_OK;
        // With `seconds` 0.2, `free` 0.1 and `times` 3, the takes come at about 0, 0.3 and 0.6
        // seconds.
        for (int time = 0; time < times && isHeld; ++time) {
            if (time > 0) std::this_thread::sleep_for(std::chrono::duration<double>(free));
            // The first take runs with no busy timeout, so a database that is locked already fails
            // at once and the parent hears 'n'.
            isHeld = sqlite3_exec(database, take.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            if (time == 0) {
                const char answer = isHeld ? 'y' : 'n';
                // `_exit` ends the child without the exit handlers and buffered output it
                // inherited from the test process.
                if (write(ready[1], &answer, 1) != 1 || !isHeld) _exit(1);
                // From now on the game may be part way through a save as it takes hold again.
                sqlite3_busy_timeout(database, 5000);
            }
            if (!isHeld) break;
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            isHeld = sqlite3_exec(database, release.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        _exit(sqlite3_close(database) == SQLITE_OK && isHeld ? 0 : 1);
    }
    // Without this the parent would hold a writing end itself, and `read` would wait forever if
    // the child died before it answered.
    close(ready[1]);
    char answer = 'n';
    const bool isHeld = read(ready[0], &answer, 1) == 1 && answer == 'y';
    close(ready[0]);
    if (!isHeld) throw std::runtime_error("The holder could not take settings.db: " + take);
    return holder;
}
