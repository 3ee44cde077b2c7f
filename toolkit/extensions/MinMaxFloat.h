#pragma once

#include "engine/core/Math.h"

namespace engine {
class Reader;
class Value;
}  // namespace engine

namespace toolkit {

/// A real, or a range to draw it from. Content writes `2` or `[2, 3]`.
struct MinMaxFloat {
    float GetRandom() const;

    float Min = 0;
    /// Not-a-number means no range.
    float Max = engine::NaN;
};

void ReadValue(MinMaxFloat& field, const engine::Value& value, engine::Reader& reader);

}  // namespace toolkit
