#pragma once

#include <string>

#include "engine/core/Color.h"

namespace toolkit {

namespace StringExtender {
/// "IronSkin" and "Iron_Skin" read "Iron Skin". A `maxLength` of 0 or more cuts the result.
std::string ToTitle(std::string_view str, int maxLength = -1);
}  // namespace StringExtender

namespace ColorExtender {
/// "#RRGGBBAA"
std::string ToHEX(engine::Color color, bool includeHash = true);
inline engine::Color A(engine::Color color, float a) {
    return color.WithAlpha(a);
}
}  // namespace ColorExtender

}  // namespace toolkit
