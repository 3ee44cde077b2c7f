#include "toolkit/logging/FileLogger.h"

#include <ctime>

#include "engine/core/AppendedFiles.h"
#include "engine/host/Application.h"

namespace toolkit {

using namespace engine;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view PageHeadWithMark =
    "\xEF\xBB\xBF"
    R"(<html><head>
<style>
  body {background-color:#28282b; color:#d4d4d4; margin:0}
  table {border-collapse: collapse; width: 100%; white-space: pre;}
  tr {vertical-align: top;}
  tr:nth-child(odd) {background-color: rgba(0,0,0,0.1);}
  td {padding-bottom: 0.2em;}
  .log-time {padding-left: 1em;}
  .log-type {text-align: center; padding-left: 1em; padding-right: 1em;}
  .log-time, .log-type {width: 1%; white-space: nowrap;}
  .log-time, .log-type, .log-message-stacktrace {opacity: 0.7;}
  .log-message {padding-right: 1em;}
  .WARNING {color: orange;}
  .ERROR, .ASSERT, .EXCEPTION {color: red;}
</style>
</head><body><pre>
<table><tbody>
)";

struct Stamp {
    std::string LocalTime, Zone;
};

Stamp Now() {
    const double now = Time::Calendar();
    const int offset = Time::LocalOffset(now);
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
    for (const char letter : trace.substr(0, trace.find_last_not_of('\n') + 1)) {
        stack += letter;
        if (letter == '\n') stack += "  ";
    }
    return stack;
}

std::string ToHtml(std::string_view text) {
    std::string html;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The characters 160 to 255 take two bytes in UTF-8, of which the first is C2 or C3.
        const auto byte = static_cast<unsigned char>(text[i]);
        const int code = (byte & 0xFE) == 0xC2 && i + 1 < text.size() ? (byte & 3) << 6 | (text[i + 1] & 0x3F) : 0;
        if (code >= 160) {
            html += fmt::format("&#{};", code);
            ++i;
            continue;
        }
        switch (text[i]) {
            case '&': html += "&amp;"; break;
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '"': html += "&quot;"; break;
            case '\'': html += "&#39;"; break;
            case '\n': html += "<br>"; break;
            default: html += text[i];
        }
    }
    return html;
}

bool DeletePair(const std::string& text, const std::string& html) {
    const bool hadText = FileLogger::DeleteLogs(text);
    return FileLogger::DeleteLogs(html) || hadText;
}

}  // namespace

void FileLogger::Describe(Type<FileLogger>& type) {
    type.Order(-10000);
    type.Method("TestLog", &FileLogger::TestLog);
}

std::string FileLogger::InDataFolder(const char* name) {
    return Application::PersistentDataPath().string() + name;
}

bool FileLogger::OpenLogs(const std::string& path) {
    if (!std::filesystem::exists(path)) return false;
    Application::OpenURL(path);
    return true;
}

bool FileLogger::DeleteLogs(const std::string& path) {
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
    Log::Info("Logs saved in : {0}", LogsPath());
    Log::Received().Add(this, &FileLogger::OnLogMessageReceived);
}

void FileLogger::OnDisable() {
    Log::Received().Remove(this, &FileLogger::OnLogMessageReceived);
}

void FileLogger::OnLogMessageReceived(const LogMessage& message) {
    const std::string type = ToUpper(EnumName(message.Type)), stack = Indent(message.Trace);
    const Stamp stamp = Now();
    const std::string text =
        fmt::format("[{} ({})] {} | {}\n{}\n", stamp.LocalTime, stamp.Zone, type, message.Text, stack);
    const std::string row =
        fmt::format(R"(<tr class="{0}"><td class="log-time">{1}<br>{2}</td><td class="log-type">{0})"
                    R"(</td><td class="log-message">{3}<br><div class="log-message-stacktrace">{4})"
                    "</div></td></tr>\n",
                    type, stamp.LocalTime, stamp.Zone, ToHtml(message.Text), ToHtml(stack));
    // One entry in both files, or in neither: the text and the page hold the same messages.
    AppendedFiles::Append(AppendedFiles::Kind::Message,
                          {{LogsPath(), ByteOrderMark, text}, {HtmlLogsPath(), PageHeadWithMark, row}});
}

}  // namespace toolkit
