#include "toolkit/logging/LogEntry.h"

#include <fmt/core.h>

#include <charconv>

namespace toolkit {

namespace {

constexpr std::string_view PageHeadAfterMark = R"(<html><head>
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

// The cells of a row, around its fields: type, local time, zone, type, message, stack.
constexpr std::string_view RowOpens = R"(<tr class=")", TimeCell = R"("><td class="log-time">)", ZoneCell = "<br>",
                           TypeCell = R"(</td><td class="log-type">)", MessageCell = R"(</td><td class="log-message">)",
                           StackCell = R"(<br><div class="log-message-stacktrace">)", RowCloses = "</div></td></tr>\n";

// Every character that can mean markup is written as a reference, so a row holds no '<' or '&' but its own: the
// encoding can be read back whole, byte for byte.
std::string ToHtml(std::string_view text) {
    std::string html;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The characters 160 to 255 take two bytes in UTF-8, of which the first is C2 or C3. A byte that is not
        // such a pair stays as it is.
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool isPair = (byte & 0xFE) == 0xC2 && i + 1 < text.size() && (text[i + 1] & 0xC0) == 0x80;
        const int code = isPair ? (byte & 3) << 6 | (text[i + 1] & 0x3F) : 0;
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

std::optional<std::string> FromHtml(std::string_view html) {
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            if (!html.substr(i).starts_with("<br>")) return std::nullopt;
            text += '\n';
            i += 3;
        } else if (html[i] == '&') {
            const std::size_t end = html.find(';', i);
            if (end == std::string_view::npos) return std::nullopt;
            const std::string_view name = html.substr(i + 1, end - i - 1);
            int code = 0;
            if (name == "amp") {
                code = '&';
            } else if (name == "lt") {
                code = '<';
            } else if (name == "gt") {
                code = '>';
            } else if (name == "quot") {
                code = '"';
            } else if (!name.starts_with('#') ||
                       std::from_chars(name.data() + 1, name.data() + name.size(), code).ptr != name.end()) {
                return std::nullopt;
            }
            if (code >= 160 && code <= 255) {
                text += static_cast<char>(0xC0 | code >> 6);
                text += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                text += static_cast<char>(code);
            }
            i = end;
        } else {
            text += html[i];
        }
    }
    return text;
}

/// The field up to `delimiter`, which it takes off `rest` too.
std::optional<std::string_view> Until(std::string_view& rest, std::string_view delimiter) {
    const std::size_t end = rest.find(delimiter);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end + delimiter.size());
    return field;
}

}  // namespace

const std::string& LogEntry::PageHead() {
    static const std::string head = fmt::format("{}{}", ByteOrderMark, PageHeadAfterMark);
    return head;
}

std::string LogEntry::Text() const {
    return fmt::format("[{} ({})] {} | {}\n{}\n", LocalTime, Zone, Type, Message, Stack);
}

std::string LogEntry::Row() const {
    return fmt::format("{}{}{}{}{}{}{}{}{}{}{}{}{}", RowOpens, Type, TimeCell, LocalTime, ZoneCell, Zone, TypeCell,
                       Type, MessageCell, ToHtml(Message), StackCell, ToHtml(Stack), RowCloses);
}

std::optional<LogEntry> LogEntry::OfRow(std::string_view line) {
    if (!line.starts_with(RowOpens) || !line.ends_with(RowCloses)) return std::nullopt;
    std::string_view rest = line.substr(RowOpens.size(), line.size() - RowOpens.size() - RowCloses.size());
    const auto type = Until(rest, TimeCell), localTime = Until(rest, ZoneCell), zone = Until(rest, TypeCell);
    const auto typeAgain = Until(rest, MessageCell), message = Until(rest, StackCell);
    if (!type || !localTime || !zone || !typeAgain || !message) return std::nullopt;
    std::optional<std::string> messageText = FromHtml(*message), stack = FromHtml(rest);
    if (!messageText || !stack) return std::nullopt;
    LogEntry entry{std::string(*type), std::string(*localTime), std::string(*zone), std::move(*messageText),
                   std::move(*stack)};
    // Only a row exactly as this entry writes it: then the entry is the one that wrote it.
    if (entry.Row() != line) return std::nullopt;
    return entry;
}

}  // namespace toolkit
