#pragma once

#include <filesystem>

#include "engine/core/Log.h"
#include "toolkit/services/Singleton.h"

namespace toolkit {

/// Appends every log message to a text file and an HTML table in the data folder. Nothing limits their size.
/// A message goes into both or neither; while they cannot be written (a full disk), messages are lost, and the
/// standard output says so once (`AppendedFiles`). A kill while a message is written costs at most that message: at
/// the next launch both files hold the same messages again, each whole.
///
/// The editor's pair of files can be opened and deleted, but only the player's is written: the game always plays.
class FileLogger : public Singleton<FileLogger> {
public:
    static constexpr const char* PlayerLogsName = "/Player.log";
    static constexpr const char* EditorLogsName = "/Editor.log";
    static constexpr const char* PlayerHtmlLogsName = "/Player.html";
    static constexpr const char* EditorHtmlLogsName = "/Editor.html";

    static void Describe(engine::Type<FileLogger>& type);

    static std::string PlayerLogsPath() { return InDataFolder(PlayerLogsName); }
    static std::string EditorLogsPath() { return InDataFolder(EditorLogsName); }
    static std::string PlayerHtmlLogsPath() { return InDataFolder(PlayerHtmlLogsName); }
    static std::string EditorHtmlLogsPath() { return InDataFolder(EditorHtmlLogsName); }
    static std::string LogsPath() { return PlayerLogsPath(); }
    static std::string HtmlLogsPath() { return PlayerHtmlLogsPath(); }

    /// Each answers whether there was such a file.
    static bool OpenLogs(const std::string& path);
    static bool OpenPlayerLogs() { return OpenLogs(PlayerLogsPath()); }
    static bool OpenPlayerHtmlLogs() { return OpenLogs(PlayerHtmlLogsPath()); }
    static bool OpenEditorLogs() { return OpenLogs(EditorLogsPath()); }
    static bool OpenEditorHtmlLogs() { return OpenLogs(EditorHtmlLogsPath()); }
    static bool DeleteLogs(const std::string& path);
    static bool DeletePlayerLogs();
    static bool DeleteEditorLogs();

    /// Logs two messages of every kind.
    void TestLog();

private:
    static std::string InDataFolder(const char* name);
    /// Brings the files back to the same messages, each whole, after a kill. Before the first message.
    static void Mend(const std::string& textPath, const std::string& pagePath);

    bool UseDontDestroyOnLoad() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnLogMessageReceived(const engine::LogMessage& message);
};

}  // namespace toolkit
