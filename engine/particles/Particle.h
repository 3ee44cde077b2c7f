#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// One live particle. Position and velocity are in its system's simulation space.
struct Particle {
    Vec3 Position, Velocity;
    /// Seconds. A lifetime may be infinite.
    float Age = 0, Lifetime = 0;
    /// What it was born with, before the changes over its life.
    float Size = 1;
    Color Tint = Color::White;
    /// Degrees, and degrees a second.
    float Rotation = 0, Spin = 0;
    /// A random number in [0, 1) that stays with it.
    float Seed = 0;
};

}  // namespace engine
