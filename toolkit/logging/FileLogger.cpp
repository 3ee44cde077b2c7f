/*
 * Records log messages while the component is enabled. Enabling mends the files and then
 * subscribes to the log; from then on each message is stamped with the local time, built into one
 * entry and appended to the page and the text together. The static functions work on paths alone
 * and need no instance.
 */
#include "toolkit/logging/FileLogger.h"

#include <ctime>

#include "engine/core/AppendedFiles.h"
#include "engine/host/Application.h"
#include "toolkit/logging/LogEntry.h"

namespace toolkit {

using namespace engine;

namespace {

struct Stamp {
    std::string LocalTime, Zone;
};

Stamp Now() {
    const double now = Time::Calendar();
    const int offset = Time::LocalOffset(now);
    // Rounded to whole milliseconds before it is split, so 59.9996 seconds carries into the next
    // minute instead of showing 1000 milliseconds. The offset is already added, so `gmtime_r`
    // yields local time.
    const auto milliseconds = static_cast<std::int64_t>(std::round((now + offset) * 1000));
    const std::time_t seconds = milliseconds / 1000;
    std::tm t{};
    gmtime_r(&seconds, &t);
    return {
        fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}.{:03}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                    t.tm_min, t.tm_sec, milliseconds % 1000),
        fmt::format("UTC{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 3600, std::abs(offset) / 60 % 60)};
}

std::string Indent(std::string_view trace) {
    std::string stack = "  ";
    // Trailing line feeds are dropped, so no blank indented line ends the stack; an empty trace
    // leaves just the two spaces.
    for (const char letter : trace.substr(0, trace.find_last_not_of('\n') + 1)) {
        stack += letter;
        if (letter == '\n') stack += "  ";
    }
    return stack;
}

bool DeletePair(const std::string& text, const std::string& html) {
    // Stored first: inside the `||`, a deleted text file would keep the page from being deleted.
    const bool hadText = FileLogger::DeleteLogs(text);
    return FileLogger::DeleteLogs(html) || hadText;
}

}  // namespace

void FileLogger::Describe(Type<FileLogger>& type) {
    type.Order(-10000);
    type.Method("TestLog", &FileLogger::TestLog);
}

std::string FileLogger::InDataFolder(const char* name) {
    // Joined as strings because the names begin with a slash; the path operator `/` would take
    // such a name as absolute and drop the folder.
    return Application::PersistentDataPath().string() + name;
}

bool FileLogger::OpenLogs(const std::string& path) {
    if (!std::filesystem::exists(path)) return false;
    Application::OpenURL(path);
    return true;
}

bool FileLogger::DeleteLogs(const std::string& path) {
    // A missing file gives false, while any other failure throws.
    return std::filesystem::remove(path);
}
bool FileLogger::DeletePlayerLogs() {
    return DeletePair(PlayerLogsPath(), PlayerHtmlLogsPath());
}
bool FileLogger::DeleteEditorLogs() {
    return DeletePair(EditorLogsPath(), EditorHtmlLogsPath());
}

void FileLogger::TestLog() {
    int number = 0;
    for (const LogType type : {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception}) {
        for (int twice = 0; twice < 2; ++twice) Log::Write({type, fmt::format("Test {0}", ++number)});
    }
}

void FileLogger::OnEnable() {
    // Must precede the subscription: mending compares the ends of both files and may cut them, so
    // no new entry may arrive meanwhile.
    Mend(LogsPath(), HtmlLogsPath());
    Log::Info("Logs saved in : {0}", LogsPath());
    Log::Received().Add(this, &FileLogger::OnLogMessageReceived);
}

void FileLogger::OnDisable() {
    Log::Received().Remove(this, &FileLogger::OnLogMessageReceived);
}

void FileLogger::OnLogMessageReceived(const LogMessage& message) {
    const Stamp stamp = Now();
    // The upper-case type is also the row's class, which the page's styles match, as in "WARNING".
    const LogEntry entry{ToUpper(EnumName(message.Type)), stamp.LocalTime, stamp.Zone, message.Text,
                         Indent(message.Trace)};
    // One entry in both files, or in neither: the text and the page hold the same messages. The page first, so that
    // the text can be mended from it after a kill (`Mend`).
    AppendedFiles::Append(AppendedFiles::Kind::Message, {{HtmlLogsPath(), LogEntry::PageHead(), entry.Row()},
                                                         {LogsPath(), LogEntry::ByteOrderMark, entry.Text()}});
}

}  // namespace toolkit
