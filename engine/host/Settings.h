#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Whole numbers and texts by key, kept in settings.db.
///
/// All writes of a frame reach the disk together or not at all. A good copy is kept at each launch; a damaged file is
/// set aside, never deleted, and the copy takes over.
///
/// During play a save never waits for another program: what one holds, or a full disk, a read-only file system or a
/// file marked immutable keeps out, stays in memory and is tried again while frames go on, a lock at the end of every
/// frame and anything else a second later. The log and the standard output say once when saving is held up and once
/// when it goes through. A lock is waited for only at opening and at closing; what closing cannot save is lost, and
/// logged as lost. Nor does the end of a frame wait for the disk: while the file's log is being started afresh, its
/// changes wait for a later frame.
class Settings {
public:
    /// Long enough for an editor or a backup to let go, short enough that a player still knows why the game waits.
    static constexpr double LockWait = 5;

    static bool HasKey(std::string_view key);
    /// An integer reads as its text, and a text that is a whole integer as that integer; anything else of the other
    /// kind reads as the fallback. What another program may store besides, an integer that an int cannot hold, a real
    /// number, a blob or nothing, reads as its digits, its shortest decimal, its bytes or an empty text.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    /// `to` holds what `from` holds, as another program stored it: its type and its bytes. With no `from`, there is
    /// no `to`.
    static void Copy(std::string_view from, std::string_view to);
    /// Both keys hold the same, type and bytes.
    static bool AreSame(std::string_view first, std::string_view second);
    static std::vector<std::string> KeysStartingWith(std::string_view prefix);
    static void DeleteAll();

    /// Commits now what the end of the frame would, without waiting for a lock, but waiting for the file's log to be
    /// started afresh if it is being.
    static void Save();

    /// For the host. Throws when the folder cannot be used, another instance has it, or another program holds the
    /// file for longer than `lockWait` seconds.
    static void Open(const std::filesystem::path& folder, double lockWait = LockWait);
    static void EndFrame();
    /// Commits what is left as the game closes, waiting for a lock as at opening, and logs what is lost. The host calls
    /// it while the log still reaches its files; `Close` commits what comes after, waiting only if this did not.
    static void SaveBeforeClosing();
    static void Close();
};

}  // namespace engine
