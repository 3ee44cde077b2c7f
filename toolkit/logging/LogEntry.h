#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

/// One message as the two log files hold it: an entry of the text, and a row of the page. A row gives back the very
/// entry that it was written with, so the text can be mended from the page.
struct LogEntry {
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    /// Begins the page: the byte order mark and the open table that the rows are appended to.
    static const std::string& PageHead();

    /// "LOG", "WARNING", "ERROR", "ASSERT" or "EXCEPTION".
    std::string Type;
    std::string LocalTime, Zone, Message;
    /// The stack trace, each line indented.
    std::string Stack;

    std::string Text() const;
    /// One line.
    std::string Row() const;
    /// The entry whose row this line is, line feed included, or nothing when it is not one as written (a part of
    /// one, or one edited).
    static std::optional<LogEntry> OfRow(std::string_view line);
};

}  // namespace toolkit
