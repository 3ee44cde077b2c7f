#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// One SQLite file with the table `settings(key, value)`, kept with a write-ahead log. Every failure throws.
///
/// Files that cannot be written: the log's index is shared with other programs through a mapping of settings.db-shm,
/// and a write through that mapping to a file that cannot be written kills the process. So every call that may write
/// first looks whether the folder's file system is read-only, or one of the files is marked immutable or append-only,
/// and if so fails, naming it, before the library is called; and closing then leaves the log as it is. Other failures
/// to write come back from the library as errors. What looking cannot close: files that turn unwritable during a call
/// that has looked, if the index's pages are also written out to the disk meanwhile.
///
/// Where the disk is waited for: a commit never syncs. The log is emptied into the file, synced, by checkpoints on a
/// thread of its own, with a connection of its own, both started with the file. So a power cut can take the commits
/// that came after the last checkpoint, some dozens of pages at most; and since the log is begun again unsynced, a disk
/// that wrote its pages out of order may leave the file damaged (the caller keeps a copy for that). Only a write that
/// finds no room, and one that may wait (`Write`), wait for a checkpoint; the others are refused while one is due.
class SettingsFile {
public:
    /// A cell that another program stored, and that is neither an int nor a text. Its text is what the game reads of
    /// it; it is written back exactly as it was read, type and bytes, so that it can be kept as it was.
    struct Cell {
        enum Kind { Integer, Real, Blob, Null };
        Kind Type;
        /// The digits, the shortest decimal that reads back as the same number, the bytes, or nothing.
        std::string Text;
        bool operator==(const Cell&) const = default;
    };
    using Setting = std::variant<int, std::string, Cell>;
    using Table = std::map<std::string, Setting, std::less<>>;
    /// No value removes the key.
    using Changes = std::map<std::string, std::optional<Setting>>;

    /// The file can be reached, but what it holds is not a sound table.
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// Another program held the file for longer than the wait. Nothing was changed.
    struct Locked : std::runtime_error {
        using runtime_error::runtime_error;
    };
    /// The disk is full, or a file would pass the limit on file size. Nothing was changed.
    struct NoRoom : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// Every statement waits this long for a lock that another program holds: an editor, a backup, or a connection
    /// that tidies the file as it closes. Fails also when the checkpoints' thread or connection cannot be started.
    SettingsFile(const std::filesystem::path& path, double lockWait);
    /// Its connection knows it by its address.
    SettingsFile(const SettingsFile&) = delete;
    ~SettingsFile();
    void SetLockWait(double seconds);

    void CreateTable();
    /// Checks the whole file on the way.
    Table Read();
    /// All of them or none. Answers false, having written nothing, while the log waits for a checkpoint that starts
    /// it afresh, unless it `mayWait` for that. One that finds no room is tried once more after the log is emptied
    /// into the file, when it needs room for itself alone.
    bool Write(const Changes& changes, bool mayWait);
    /// Replaces that file in one step. A failure names that file, and leaves nothing of the copy behind.
    void CopyTo(const std::filesystem::path& path);

private:
    class Statement;
    class Checkpoints;

    void Commit(const Changes& changes);
    void RefuseUnwritable() const;
    void SetSyncs(bool areSynced);
    static int OnCommit(void* file, sqlite3* database, const char* name, int pages);

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    /// Ends before the connection that it serves.
    std::unique_ptr<Checkpoints> _checkpoints;
    /// The size of the log after the last commit, as the library tells it.
    int _logPages = 0;
};

}  // namespace engine
