#pragma once

#include <string>

/// In every clamp the lower bound is tested first, and not-a-number passes through.
namespace toolkit {

namespace Int32Extender {
constexpr int RangeMin(int i, int minValue) {
    return i < minValue ? minValue : i;
}
constexpr int RangeMax(int i, int maxValue) {
    return i > maxValue ? maxValue : i;
}
constexpr int Range(int i, int minValue, int maxValue) {
    return i < minValue ? minValue : RangeMax(i, maxValue);
}

/// A text made in advance, for the value clamped into 0..9999.
const std::string& ToStringNoAlloc(int value);
/// "1 234 567"
std::string ToSpacedString(int value);
}  // namespace Int32Extender

namespace SingleExtender {
constexpr float RangeMin(float f, float minValue) {
    return f < minValue ? minValue : f;
}
constexpr float RangeMax(float f, float maxValue) {
    return f > maxValue ? maxValue : f;
}
constexpr float Range(float f, float minValue, float maxValue) {
    return f < minValue ? minValue : RangeMax(f, maxValue);
}
}  // namespace SingleExtender

namespace MathUtils {
inline constexpr float Sqrt2 = 1.4142135f;
}

}  // namespace toolkit
