#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The point of a navigation mesh nearest to a given one.
struct NavHit {
    Vec3 Position;
    float Distance = Infinity;
    int Area = 0;
};

}  // namespace engine
