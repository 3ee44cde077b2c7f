/*
 * Formats identifiers and colors as text, letter by letter and part by part.
 */
#include "toolkit/extensions/Texts.h"

#include <fmt/core.h>

#include "engine/core/Math.h"

namespace toolkit {

std::string StringExtender::ToTitle(std::string_view str, int maxLength) {
    std::string title;
    char previous = 0;
    for (const char letter : str) {
        // `previous` keeps the letter as read, so an underscore yields one space, not two.
        if (previous >= 'a' && previous <= 'z' && letter >= 'A' && letter <= 'Z') title += ' ';
        title += letter == '_' ? ' ' : letter;
        previous = letter;
    }
    // Added spaces count towards the limit: "IronSkin" cut at 6 gives "Iron S".
    return maxLength < 0 ? title : title.substr(0, maxLength);
}

std::string ColorExtender::ToHEX(engine::Color color, bool includeHash) {
    // Parts run from 0 to 1, so that each fills two digits.
    const auto byte = [](float part) { return static_cast<unsigned>(engine::ToInt(part * 255)); };
    const std::string digits =
        fmt::format("{0:02X}{1:02X}{2:02X}{3:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return includeHash ? "#" + digits : digits;
}

}  // namespace toolkit
