#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A colour that changes from time 0 to 1; white when empty.
/// Content writes one colour, a list of evenly spread colours, or a list of [time, colour].
struct Gradient {
    struct Key {
        float Time = 0;
        Color Value;
    };

    Color Evaluate(float time) const;

    std::vector<Key> Keys;
};

}  // namespace engine
