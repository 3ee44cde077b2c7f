#include "engine/host/SettingsFile.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <mutex>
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

std::string FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    return fmt::format("{} bytes", limit.rlim_cur);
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
        // The library keeps no reason for an I/O error: the system call that failed left it here.
        const int reason = errno;
        const std::string name = _named.string();
        // Extended codes are off, so this is every lock that another connection holds. (A LOCKED comes only from
        // within one connection, or from a cache shared with another in this process; ours shares none.)
        if (code == SQLITE_BUSY) throw Locked(name + ": another program holds it");
        if (code == SQLITE_FULL || (code == SQLITE_IOERR && reason == ENOSPC))
            throw NoRoom(name + ": the disk is full");
        if (code == SQLITE_IOERR && reason == EFBIG) {
            throw NoRoom(fmt::format("{}: the limit on file size, {}, leaves it no room", name, FileSizeLimit()));
        }
        const std::string message = name + ": " + sqlite3_errmsg(_file._database.get());
        // Our statements are fixed, so a plain error means that the table is gone.
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw Damaged(message);
        throw std::runtime_error(message);
    }

    const SettingsFile& _file;
    std::filesystem::path _named;
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

/// Checkpoints on a thread of their own, with a connection of its own, which starts at the first one asked for.
class SettingsFile::Checkpoints {
public:
    explicit Checkpoints(std::filesystem::path path) : _path(std::move(path)) {}
    Checkpoints(const Checkpoints&) = delete;
    ~Checkpoints() {
        {
            std::lock_guard lock(_mutex);
            _isEnding = true;
        }
        _asked.notify_one();
        if (_thread.joinable()) _thread.join();
    }

    /// Answers at once. One that starts the log afresh waits for writers, so the writer must `AwaitFreshLog`.
    void Ask(bool startsAfresh) {
        {
            std::lock_guard lock(_mutex);
            _mode = std::max(_mode, startsAfresh ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE);
            _isFreshLogDue = _isFreshLogDue || startsAfresh;
        }
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        _asked.notify_one();
    }
    void AwaitFreshLog() {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return !_isFreshLogDue; });
    }
    /// Until no checkpoint runs or is asked for, so that the writer can make one of its own.
    void AwaitIdle() {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return _mode == None && !_isRunning; });
    }

private:
    static constexpr int None = -1;

    void Run() {
        sqlite3* database = nullptr;
        sqlite3_open_v2(_path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(database, fmt::format("PRAGMA journal_size_limit = {}", LogBytes).c_str(), nullptr, nullptr,
                     nullptr);
        std::unique_lock lock(_mutex);
        while (true) {
            _asked.wait(lock, [this] { return _mode != None || _isEnding; });
            if (_isEnding) break;
            const int mode = std::exchange(_mode, None);
            _isRunning = true;
            lock.unlock();
            // A connection knows the file's log only once it has read from it. With no busy handler, one that waits
            // for writers does only what it can when another program holds the file; a later commit asks again.
            sqlite3_exec(database, "PRAGMA schema_version", nullptr, nullptr, nullptr);
            sqlite3_wal_checkpoint_v2(database, nullptr, mode, nullptr, nullptr);
            lock.lock();
            _isRunning = false;
            if (mode == SQLITE_CHECKPOINT_TRUNCATE && _mode != SQLITE_CHECKPOINT_TRUNCATE) _isFreshLogDue = false;
            _done.notify_all();
        }
        _isFreshLogDue = false;
        _done.notify_all();
        sqlite3_close(database);
    }

    std::filesystem::path _path;
    std::mutex _mutex;
    std::condition_variable _asked, _done;
    int _mode = None;
    bool _isFreshLogDue = false, _isEnding = false, _isRunning = false;
    std::thread _thread;
};

SettingsFile::SettingsFile(const std::filesystem::path& path, double lockWait)
    : _path(path), _database(nullptr, sqlite3_close), _checkpoints(std::make_unique<Checkpoints>(path)) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    if (code != SQLITE_OK) throw std::runtime_error(path.string() + ": " + sqlite3_errstr(code));
    SetLockWait(lockWait);
    // In place of the checkpoints that the connection would make inside a commit.
    sqlite3_wal_hook(database, &SettingsFile::OnCommit, this);
}

SettingsFile::~SettingsFile() = default;

int SettingsFile::OnCommit(void* file, sqlite3*, const char*, int pages) {
    if (pages >= LogPages) static_cast<SettingsFile*>(file)->_checkpoints->Ask(pages >= 2 * LogPages);
    return SQLITE_OK;
}

void SettingsFile::SetLockWait(double seconds) {
    sqlite3_busy_timeout(_database.get(), static_cast<int>(seconds * 1000));
}

void SettingsFile::CreateTable() {
    // With a write-ahead log a commit is atomic without waiting for the disk, so saving costs no frame.
    Statement(*this, "PRAGMA journal_mode = WAL").Step();
    Statement(*this, "PRAGMA synchronous = NORMAL").Step();
    Statement(*this, fmt::format("PRAGMA journal_size_limit = {}", LogBytes).c_str()).Step();
    Statement(*this, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)").Step();
}

SettingsFile::Table SettingsFile::Read() {
    Statement check(*this, "PRAGMA integrity_check");
    if (!check.Step() || check.Text(0) != "ok") throw Damaged(_path.string() + ": " + check.Text(0));

    Table table;
    for (Statement rows(*this, "SELECT key, value FROM settings"); rows.Step();) table[rows.Text(0)] = rows.Column(1);
    return table;
}

void SettingsFile::Write(const Changes& changes) {
    _checkpoints->AwaitFreshLog();
    try {
        Commit(changes);
    } catch (const NoRoom&) {
        // The log may hold many writes since it was last emptied. Once it is empty, a size limit or a disk with
        // room for the file and one write never stops saving. Should the checkpoint fail, the second try says why.
        // One running on the other connection would make it fail at once: a slow disk is waited for, never a program.
        _checkpoints->AwaitIdle();
        sqlite3_exec(_database.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        Commit(changes);
    }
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
    try {
        // The copy is the file that fails, whatever this one is.
        Statement(*this, "VACUUM INTO ?", path).Bind(draft).Step();
        std::filesystem::rename(draft, path);
    } catch (...) {
        removeDraft();
        throw;
    }
}

}  // namespace engine
