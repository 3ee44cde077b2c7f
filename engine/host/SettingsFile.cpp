#include "engine/host/SettingsFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>

namespace engine {

namespace {

// The write-ahead log stays small. Left to itself it grows to some 4 MB before it is emptied into the file, which a
// size limit or a full disk may not allow. Here a checkpoint is made once it holds `LogPages` pages, some fifteen saves
// of a large account, on a thread of its own, since it waits for the disk, which may take several frames. It lets
// saves go on meanwhile, so the log starts afresh only if none came; should saves follow each other so closely that
// it grows to twice as many pages, the next one waits for a checkpoint that starts it afresh. Never for another
// program: that checkpoint does what it can around one. The log is then cut back to `LogBytes`.
constexpr int LogPages = 32;
constexpr int LogBytes = 2 * LogPages * 4096;

std::string NoRoomForItsSize(const std::string& name) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    if (limit.rlim_cur == RLIM_INFINITY) return name + ": it has reached the largest size that its file system allows";
    return fmt::format("{}: the limit on file size, {} bytes, leaves it no room", name, limit.rlim_cur);
}

/// The reason that the failed system call gave, for a call of the library on this thread that began with `errno` at 0.
/// The library keeps it for some failures only (not for a write to the log, up to 3.40 at least), so this looks where
/// the system call left it first.
int ReasonOfFailure(sqlite3* database) {
    return errno != 0 ? errno : sqlite3_system_errno(database);
}

/// Throws what a failed call of the library means for the file `name`, with the reason that its system call gave.
[[noreturn]] void Fail(int code, int reason, const std::string& name, const char* message) {
    // Extended codes are off, so this is every lock that another connection holds. (A LOCKED comes only from
    // within one connection, or from a cache shared with another in this process; ours shares none.)
    if (code == SQLITE_BUSY) throw SettingsFile::Locked(name + ": another program holds it");
    if (code == SQLITE_FULL || (code == SQLITE_IOERR && reason == ENOSPC))
        throw SettingsFile::NoRoom(name + ": the disk is full");
    if (code == SQLITE_IOERR && reason == EFBIG) throw SettingsFile::NoRoom(NoRoomForItsSize(name));
    // As when the kernel has turned a failing file system read-only, which looking beforehand may not see.
    if (code == SQLITE_IOERR && reason == EROFS) throw std::runtime_error(name + ": its file system is read-only");
    const std::string text = name + ": " + message;
    // Our statements are fixed, so a plain error means that the table is gone.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw SettingsFile::Damaged(text);
    throw std::runtime_error(text);
}

/// Why the file, its log or the log's index cannot be written now, or nothing. Looking costs no wait for the disk.
std::optional<std::string> WhyUnwritable(const std::filesystem::path& path) {
    if (path == ":memory:") return std::nullopt;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    struct statvfs volume{};
    if (statvfs(folder.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY)) {
        return path.string() + ": its file system is read-only";
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = path.string() + suffix;
        struct statx about{};
        if (statx(AT_FDCWD, file.c_str(), AT_STATX_SYNC_AS_STAT, 0, &about) != 0) continue;
        if (about.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) {
            return file + ": it is marked so that nothing may change it";
        }
    }
    return std::nullopt;
}

}  // namespace

class SettingsFile::Statement {
public:
    /// Its failures name `named`, or else the file.
    Statement(const SettingsFile& file, const char* sql, std::filesystem::path named = {})
        : _file(file), _named(named.empty() ? file._path : std::move(named)) {
        Check(sqlite3_prepare_v2(file._database.get(), sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    Statement& Bind(const Setting& value) {
        ++_bound;
        if (const auto* text = std::get_if<std::string>(&value)) {
            Check(sqlite3_bind_text64(_statement, _bound, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        } else if (const int* number = std::get_if<int>(&value)) {
            Check(sqlite3_bind_int(_statement, _bound, *number));
        } else {
            BindCell(std::get<Cell>(value));
        }
        return *this;
    }

    /// Answers whether there is a row.
    bool Step() {
        errno = 0;
        return Check(sqlite3_step(_statement)) == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
    }

    /// An integer that an int cannot hold, a real number, a blob and nothing are read as their text, and kept as
    /// they are, rather than read as some other number or as a text that they are not.
    Setting Column(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(_statement, column);
                if (std::in_range<int>(number)) return static_cast<int>(number);
                return Cell{Cell::Integer, std::to_string(number)};
            }
            case SQLITE_FLOAT: return Cell{Cell::Real, fmt::format("{}", sqlite3_column_double(_statement, column))};
            case SQLITE_BLOB: {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
                return Cell{Cell::Blob, bytes ? std::string(bytes, sqlite3_column_bytes(_statement, column)) : ""};
            }
            case SQLITE_NULL: return Cell{Cell::Null, ""};
            default: return Text(column);
        }
    }

private:
    template <class Number>
    Number Read(const std::string& text) const {
        Number number{};
        const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
        if (read.ec != std::errc() || read.ptr != text.data() + text.size()) {
            throw std::logic_error("A stored cell does not hold what was read of it: " + text);
        }
        return number;
    }

    void BindCell(const Cell& cell) {
        switch (cell.Type) {
            case Cell::Integer: Check(sqlite3_bind_int64(_statement, _bound, Read<sqlite3_int64>(cell.Text))); break;
            case Cell::Real: Check(sqlite3_bind_double(_statement, _bound, Read<double>(cell.Text))); break;
            case Cell::Blob:
                Check(sqlite3_bind_blob64(_statement, _bound, cell.Text.data(), cell.Text.size(), SQLITE_TRANSIENT));
                break;
            case Cell::Null: Check(sqlite3_bind_null(_statement, _bound)); break;
        }
    }

    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        sqlite3* database = _file._database.get();
        Fail(code, ReasonOfFailure(database), _named.string(), sqlite3_errmsg(database));
    }

    const SettingsFile& _file;
    std::filesystem::path _named;
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

/// Checkpoints on a thread of their own, with a connection of its own, one after the other.
class SettingsFile::Checkpoints {
public:
    /// Opens the file again and starts the thread, or throws why it cannot.
    explicit Checkpoints(const std::filesystem::path& path) : _path(path), _database(nullptr, sqlite3_close) {
        sqlite3* database = nullptr;
        errno = 0;
        const int code = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
        _database.reset(database);
        if (code != SQLITE_OK) {
            throw std::runtime_error(fmt::format("{}: it cannot be opened for its checkpoints: {} ({})", path.string(),
                                                 sqlite3_errstr(code), std::strerror(ReasonOfFailure(database))));
        }
        sqlite3_exec(database, fmt::format("PRAGMA journal_size_limit = {}", LogBytes).c_str(), nullptr, nullptr,
                     nullptr);
        try {
            _thread = std::thread([this] { Run(); });
        } catch (const std::system_error& error) {
            throw std::runtime_error(
                fmt::format("{}: no thread can be started for its checkpoints: {}", path.string(), error.what()));
        }
    }
    Checkpoints(const Checkpoints&) = delete;
    ~Checkpoints() {
        {
            std::lock_guard lock(_mutex);
            _isEnding = true;
        }
        _asked.notify_one();
        _thread.join();
    }

    /// After a commit that left the log so many pages long. Answers at once.
    void Ask(int pages) {
        if (pages < LogPages) return;
        std::lock_guard lock(_mutex);
        _isPassiveAsked = true;
        if (pages >= 2 * LogPages && _freshLogsMade == _freshLogsAsked) ++_freshLogsAsked;
        _asked.notify_one();
    }
    /// Whether the writer may go on: not while a checkpoint that starts the log afresh is due, unless it may wait.
    bool IsLogReady(bool mayWait) {
        std::unique_lock lock(_mutex);
        if (mayWait) _done.wait(lock, [this] { return _freshLogsMade == _freshLogsAsked; });
        return _freshLogsMade == _freshLogsAsked;
    }
    /// Empties the log into the file once the checkpoints asked for before are made, and throws what stopped it.
    void StartLogAfresh() {
        std::unique_lock lock(_mutex);
        const int ticket = ++_freshLogsAsked;
        _asked.notify_one();
        _done.wait(lock, [&] { return _freshLogsMade >= ticket; });
        if (_freshLogFailure) std::rethrow_exception(_freshLogFailure);
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _asked.wait(lock, [this] { return _isEnding || _isPassiveAsked || _freshLogsMade < _freshLogsAsked; });
            if (_isEnding) break;
            const int serving = _freshLogsAsked;
            const bool startsAfresh = _freshLogsMade < serving;
            _isPassiveAsked = false;
            lock.unlock();
            std::exception_ptr failure =
                Checkpoint(startsAfresh ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE);
            lock.lock();
            if (startsAfresh) {
                _freshLogsMade = serving;
                _freshLogFailure = std::move(failure);
            }
            _done.notify_all();
        }
    }

    std::exception_ptr Checkpoint(int mode) {
        if (const auto why = WhyUnwritable(_path)) return std::make_exception_ptr(std::runtime_error(*why));
        sqlite3* database = _database.get();
        // A connection knows the file's log only once it has read from it. With no busy handler, one that waits
        // for writers does only what it can when another program holds the file; a later commit asks again.
        sqlite3_exec(database, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        errno = 0;
        const int code = sqlite3_wal_checkpoint_v2(database, nullptr, mode, nullptr, nullptr);
        if (code == SQLITE_OK) return nullptr;
        try {
            Fail(code, ReasonOfFailure(database), _path.string(), sqlite3_errmsg(database));
        } catch (...) {
            return std::current_exception();
        }
    }

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::mutex _mutex;
    std::condition_variable _asked, _done;
    bool _isPassiveAsked = false, _isEnding = false;
    /// Counted, so that the writer waits for the one that it asked for, not for one that was already running.
    int _freshLogsAsked = 0, _freshLogsMade = 0;
    std::exception_ptr _freshLogFailure;
    /// Started last, ended first.
    std::thread _thread;
};

SettingsFile::SettingsFile(const std::filesystem::path& path, double lockWait)
    : _path(path), _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    if (code != SQLITE_OK) throw std::runtime_error(path.string() + ": " + sqlite3_errstr(code));
    SetLockWait(lockWait);
    SetSyncs(false);
    _checkpoints = std::make_unique<Checkpoints>(path);
    // In place of the checkpoints that the connection would make inside a commit.
    sqlite3_wal_hook(database, &SettingsFile::OnCommit, this);
}

SettingsFile::~SettingsFile() {
    _checkpoints.reset();
    // The last connection to close empties the log into the file, through the mapped index: synced, and only into
    // files that can be written.
    if (WhyUnwritable(_path)) {
        sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    } else {
        SetSyncs(true);
    }
}

void SettingsFile::SetSyncs(bool areSynced) {
    // During play, durability's syncs are the checkpoints', made on their own thread.
    sqlite3_exec(_database.get(), areSynced ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF", nullptr,
                 nullptr, nullptr);
}

int SettingsFile::OnCommit(void* file, sqlite3*, const char*, int pages) {
    // Within the library's commit: only noted, and acted on once it has returned.
    static_cast<SettingsFile*>(file)->_logPages = pages;
    return SQLITE_OK;
}

void SettingsFile::SetLockWait(double seconds) {
    sqlite3_busy_timeout(_database.get(), static_cast<int>(seconds * 1000));
}

void SettingsFile::RefuseUnwritable() const {
    if (const auto why = WhyUnwritable(_path)) throw std::runtime_error(*why);
}

void SettingsFile::CreateTable() {
    RefuseUnwritable();
    // With a write-ahead log a commit is atomic without waiting for the disk, so saving costs no frame.
    Statement(*this, "PRAGMA journal_mode = WAL").Step();
    Statement(*this, fmt::format("PRAGMA journal_size_limit = {}", LogBytes).c_str()).Step();
    Statement(*this, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)").Step();
}

SettingsFile::Table SettingsFile::Read() {
    RefuseUnwritable();
    Statement check(*this, "PRAGMA integrity_check");
    if (!check.Step() || check.Text(0) != "ok") throw Damaged(_path.string() + ": " + check.Text(0));

    Table table;
    for (Statement rows(*this, "SELECT key, value FROM settings"); rows.Step();) table[rows.Text(0)] = rows.Column(1);
    return table;
}

bool SettingsFile::Write(const Changes& changes, bool mayWait) {
    RefuseUnwritable();
    if (!_checkpoints->IsLogReady(mayWait)) return false;
    try {
        Commit(changes);
    } catch (const NoRoom&) {
        // The log may hold many writes since it was last emptied. Once it is empty, a size limit or a disk with
        // room for the file and one write never stops saving. Should the checkpoint fail, that is what stops it.
        _checkpoints->StartLogAfresh();
        Commit(changes);
    }
    _checkpoints->Ask(_logPages);
    return true;
}

void SettingsFile::Commit(const Changes& changes) {
    try {
        Statement(*this, "BEGIN IMMEDIATE").Step();
        for (const auto& [key, value] : changes) {
            if (value) {
                Statement(*this, "INSERT OR REPLACE INTO settings VALUES(?, ?)").Bind(key).Bind(*value).Step();
            } else {
                Statement(*this, "DELETE FROM settings WHERE key = ?").Bind(key).Step();
            }
        }
        Statement(*this, "COMMIT").Step();
    } catch (...) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsFile::CopyTo(const std::filesystem::path& path) {
    const std::string draft = path.string() + ".part";
    const auto removeDraft = [&] {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        std::filesystem::remove(draft + "-journal", ignored);
    };
    removeDraft();
    RefuseUnwritable();
    // Outside play, the copy is synced before it takes the place of the last.
    SetSyncs(true);
    try {
        // The copy is the file that fails, whatever this one is.
        Statement(*this, "VACUUM INTO ?", path).Bind(draft).Step();
        std::filesystem::rename(draft, path);
    } catch (...) {
        removeDraft();
        SetSyncs(false);
        throw;
    }
    SetSyncs(false);
}

}  // namespace engine
