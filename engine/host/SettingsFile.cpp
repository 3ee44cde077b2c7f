#include "engine/host/SettingsFile.h"

#include <sqlite3.h>

#include <charconv>
#include <utility>

#include <fmt/format.h>

namespace engine {

class SettingsFile::Statement {
public:
    Statement(const SettingsFile& file, const char* sql) : _file(file) {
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
    bool Step() { return Check(sqlite3_step(_statement)) == SQLITE_ROW; }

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
        if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) {
            throw Locked(_file._path.string() + ": another program holds it");
        }
        const std::string message = _file._path.string() + ": " + sqlite3_errmsg(_file._database.get());
        // Our statements are fixed, so a plain error means that the table is gone.
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw Damaged(message);
        throw std::runtime_error(message);
    }

    const SettingsFile& _file;
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

SettingsFile::SettingsFile(const std::filesystem::path& path, double lockWait)
    : _path(path), _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    if (code != SQLITE_OK) throw std::runtime_error(path.string() + ": " + sqlite3_errstr(code));
    SetLockWait(lockWait);
}

void SettingsFile::SetLockWait(double seconds) {
    sqlite3_busy_timeout(_database.get(), static_cast<int>(seconds * 1000));
}

void SettingsFile::CreateTable() {
    // With a write-ahead log a commit is atomic without waiting for the disk, so saving costs no frame.
    Statement(*this, "PRAGMA journal_mode = WAL").Step();
    Statement(*this, "PRAGMA synchronous = NORMAL").Step();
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
    std::filesystem::remove(draft);
    std::filesystem::remove(draft + "-journal");
    Statement(*this, "VACUUM INTO ?").Bind(draft).Step();
    std::filesystem::rename(draft, path);
}

}  // namespace engine
