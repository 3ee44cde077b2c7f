/*
 * Blends the two keys around a time and holds the end colours outside them. The search is binary,
 * so the keys must be in order of time.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) return Color::White;
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;
    return Lerp(next[-1].Value, next->Value, InverseLerp(next[-1].Time, next->Time, time));
}

}  // namespace engine
