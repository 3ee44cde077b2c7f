#include "engine/host/Settings.h"

#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/SettingsFile.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

/// How long a save that failed for any reason but a lock waits before it is tried again. A lock is looked at again at
/// the end of every frame: looking costs nothing, and a program that lets go only briefly is not missed.
constexpr double RetryDelay = 1;

int lockFile = -1;
double lockWait = Settings::LockWait;
std::optional<SettingsFile> file;
SettingsFile::Table table;
SettingsFile::Changes unsaved;

/// Set while saving is held up.
struct HeldUp {
    std::string Reason;
    double NextTry;
};
std::optional<HeldUp> heldUp;
/// Closing waits for a lock once: after a wait in vain, what is left to save only looks.
bool hasWaitedToClose = false;

/// As when the log itself cannot be written: a line on the standard output when saving is held up, and one when it
/// goes through again. They go to the log too, which still has room when the settings have none.
void Tell(const std::string& line) {
    Log::Info("{}", line);
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, SettingsFile::Setting value) {
    const auto [entry, isNew] = table.try_emplace(std::string(key));
    if (isNew || entry->second != value) unsaved[entry->first] = entry->second = std::move(value);
}

/// A folder, a pipe or a device where one of our files belongs, itself or at the end of a link. The library would
/// call it an I/O error, or wait on a pipe; the message names it, as the one thing to move.
struct InTheWay : std::runtime_error {
    InTheWay(const fs::path& file, const char* what)
        : runtime_error(
              fmt::format("Cannot save in {}: it is {}, where the game keeps a file; move it", file.string(), what)) {}
};

void RefuseWhatIsNotAFile(const fs::path& file) {
    std::error_code ignored;
    switch (fs::status(file, ignored).type()) {
        case fs::file_type::directory: throw InTheWay(file, "a folder");
        case fs::file_type::fifo: throw InTheWay(file, "a pipe");
        case fs::file_type::character:
        case fs::file_type::block: throw InTheWay(file, "a device");
        case fs::file_type::socket: throw InTheWay(file, "a socket");
        default: return;
    }
}

/// Making the folder would only say that something exists there.
void RefuseBrokenLink(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(folder, error))) return;
    if (fs::status(folder, error).type() == fs::file_type::not_found) {
        throw std::runtime_error(fmt::format("Cannot save in {}: it is a link to {}, which does not exist",
                                             folder.string(), fs::read_symlink(folder, error).string()));
    }
    if (error == std::errc::too_many_symbolic_link_levels) {
        throw std::runtime_error("Cannot save in " + folder.string() + ": it is a link that leads back to itself");
    }
}

void Lock(const fs::path& folder) {
    RefuseBrokenLink(folder);
    // Say why the folder cannot be made, rather than that the lock file then cannot be found.
    if (std::error_code error; !fs::create_directories(folder, error) && error) {
        throw std::runtime_error("Cannot save in " + folder.string() + ": " + error.message());
    }
    // Otherwise the first of our files to be written would report it, as some other fault of its own.
    if (access(folder.c_str(), W_OK) != 0) {
        throw std::runtime_error(
            fmt::format("Cannot save in {}: the game may not write in it ({})", folder.string(), std::strerror(errno)));
    }
    const fs::path lock = folder / "settings.lock";
    RefuseWhatIsNotAFile(lock);
    lockFile = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFile < 0) throw std::runtime_error("Cannot save in " + lock.string() + ": " + std::strerror(errno));
    if (flock(lockFile, LOCK_EX | LOCK_NB) == 0) return;
    close(std::exchange(lockFile, -1));
    throw std::runtime_error("The game is already running on " + folder.string() + "; close it first");
}

void SetAside(const fs::path& path, const char* reason) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (fs::exists(path.string() + "-wal")) fs::rename(path.string() + "-wal", aside + "-wal");
    fs::remove(path.string() + "-shm");
    fs::rename(path, aside);
    Log::Error("The stored settings are damaged ({}); the file was set aside as {}", reason, aside);
}

/// Answers false when there is no such file, or when it was damaged and has been set aside.
bool TryToOpen(const fs::path& path) {
    if (!fs::exists(path)) return false;
    for (const char* suffix : {"", "-wal", "-shm"}) RefuseWhatIsNotAFile(path.string() + suffix);
    try {
        table = file.emplace(path, lockWait).Read();
        return true;
    } catch (const SettingsFile::Damaged& damage) {
        file.reset();
        SetAside(path, damage.what());
        return false;
    }
}

/// The new file appears whole, so a launch that is killed here leaves nothing that looks damaged.
void Rebuild(const fs::path& path, const fs::path& goodCopy) {
    if (!TryToOpen(goodCopy)) file.emplace(":memory:", lockWait).CreateTable();
    fs::remove(path.string() + "-wal");
    file->CopyTo(path);
    table = file.emplace(path, lockWait).Read();
}

void HoldUp(const std::exception& reason, double delay) {
    if (!heldUp) Tell(fmt::format("The settings could not be saved, and will be tried again. {}", reason.what()));
    heldUp = {reason.what(), Time::PreciseRealNow() + delay};
}

/// Answers whether nothing is left to save. It waits for a lock only as long as the file is set to, and for the disk
/// only if it `mayWait`.
bool Commit(bool mayWait) {
    if (!file || unsaved.empty()) return true;
    try {
        if (!file->Write(unsaved, mayWait)) return false;
        unsaved.clear();
        if (heldUp) Tell("The settings are saved again");
        heldUp.reset();
        return true;
    } catch (const SettingsFile::Locked& locked) {
        HoldUp(locked, 0);
    } catch (const std::exception& error) {
        HoldUp(error, RetryDelay);
    }
    return false;
}

}  // namespace

bool Settings::HasKey(std::string_view key) {
    return table.contains(key);
}

int Settings::GetInt(std::string_view key, int fallback) {
    if (const int* value = Find<int>(key)) return *value;
    // Outside tools often store a number as its text.
    const std::string* text = Find<std::string>(key);
    if (!text) return fallback;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto read = std::from_chars(text->data(), end, value);
    return read.ec == std::errc() && read.ptr == end ? value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    if (const std::string* value = Find<std::string>(key)) return *value;
    if (const SettingsFile::Cell* cell = Find<SettingsFile::Cell>(key)) return cell->Text;
    const int* number = Find<int>(key);
    return number ? std::to_string(*number) : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Settings::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Settings::DeleteKey(std::string_view key) {
    const std::string name(key);
    if (table.erase(name)) unsaved[name].reset();
}

void Settings::Copy(std::string_view from, std::string_view to) {
    const auto found = table.find(from);
    if (found == table.end()) return DeleteKey(to);
    Set(to, SettingsFile::Setting(found->second));
}

bool Settings::AreSame(std::string_view first, std::string_view second) {
    const auto one = table.find(first), other = table.find(second);
    return one != table.end() && other != table.end() && one->second == other->second;
}

std::vector<std::string> Settings::KeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys;
    for (auto entry = table.lower_bound(prefix); entry != table.end() && entry->first.starts_with(prefix); ++entry)
        keys.push_back(entry->first);
    return keys;
}

void Settings::DeleteAll() {
    while (!table.empty()) DeleteKey(table.begin()->first);
}

void Settings::Save() {
    Commit(true);
}

void Settings::Open(const fs::path& folder, double wait) {
    lockWait = wait;
    Lock(folder);
    const fs::path path = folder / "settings.db", goodCopy = folder / "settings.good.db";
    try {
        if (!TryToOpen(path)) Rebuild(path, goodCopy);
        file->CreateTable();
    } catch (const InTheWay&) {
        Close();
        throw;
    } catch (const SettingsFile::Locked& locked) {
        Close();
        throw std::runtime_error(
            fmt::format("Cannot save in {}: {}; close it, then start the game again", folder.string(), locked.what()));
    } catch (const std::exception& error) {
        Close();
        throw std::runtime_error(fmt::format("Cannot save in {}: {}", folder.string(), error.what()));
    }
    try {
        file->CopyTo(goodCopy);
    } catch (const std::exception& error) {
        Log::Error("No fresh copy of the settings could be kept. {}", error.what());
    }
    // From here on, play goes on while another program holds the file.
    file->SetLockWait(0);
}

void Settings::EndFrame() {
    if (!heldUp || Time::PreciseRealNow() >= heldUp->NextTry) Commit(false);
}

void Settings::SaveBeforeClosing() {
    if (!file || unsaved.empty()) return;
    if (!hasWaitedToClose) file->SetLockWait(lockWait);
    const bool isSaved = Commit(true);
    file->SetLockWait(0);
    if (isSaved) return;
    hasWaitedToClose = true;
    Log::Error("The settings could not be saved before closing; the last changes are lost. {}", heldUp->Reason);
    unsaved.clear();
}

void Settings::Close() {
    SaveBeforeClosing();
    file.reset();
    table.clear();
    unsaved.clear();
    heldUp.reset();
    hasWaitedToClose = false;
    if (lockFile >= 0) close(std::exchange(lockFile, -1));
}

}  // namespace engine
