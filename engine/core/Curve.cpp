/*
 * Evaluates a curve by wrapping the time into the range of the keys, finding the two keys around
 * it and blending them with their slopes. The keys must come in order of time, since the search is
 * binary.
 */
#include "engine/core/Curve.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

Curve::Curve(const std::vector<Key>& keys, WrapType wrap) : Wrap(wrap), _count(keys.size()) {
    const std::shared_ptr<Key[]> copy(new Key[keys.size()]);
    std::ranges::copy(keys, copy.get());
    _keys = copy;
}

Curve Curve::Constant(float value, float startTime, float endTime) {
    return Linear(startTime, value, endTime, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time would divide by zero, so their slope is 0.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

float Curve::Evaluate(float time) const {
    if (_count == 0) return 0;
    const std::span<const Key> keys = Keys();
    const float start = keys.front().Time, length = EndTime() - start;
    if (Wrap == WrapType::Loop) time = start + Repeat(time - start, length);
    if (Wrap == WrapType::PingPong) time = start + PingPong(time - start, length);
    // Written as a negation so that a time that is not a number also gives the first value.
    if (!(time > start)) return keys.front().Value;
    if (time >= EndTime()) return keys.back().Value;

    // The time now lies strictly between the first and last keys, so `next` has a key before it
    // and `span` is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    const Key &from = next[-1], &to = *next;
    const float span = to.Time - from.Time, t = (time - from.Time) / span;
    // Written as a correction to the straight line, so that a flat piece gives its value exactly.
    const float rise = to.Value - from.Value;
    // From 0 to 1 over one second with flat slopes, t = 0.25 gives a bend of -0.5 and a value of
    // 0.25 - 0.1875 * 0.5 = 0.15625.
    const float bend = (1 - t) * (from.OutSlope * span - rise) - t * (to.InSlope * span - rise);
    return from.Value + rise * t + t * (1 - t) * bend;
}

}  // namespace engine
