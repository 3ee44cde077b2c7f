#pragma once

#include "engine/core/Random.h"

namespace engine {

class Reader;
class Value;

/// A real that is drawn anew for each particle. Content writes a number, or [min, max].
struct Spread {
    constexpr Spread(float value = 0) : Min(value), Max(value) {}
    constexpr Spread(float min, float max) : Min(min), Max(max) {}

    float Draw(RandomGenerator& random) const { return Min == Max ? Min : random.Range(Min, Max); }

    float Min, Max;
};

void ReadValue(Spread& field, const Value& value, Reader& reader);

}  // namespace engine
