#pragma once

#include "engine/core/Math.h"

namespace drive {

/// The test player thinks on the ground plane: x east, y north.
inline engine::Vec2 OnGround(engine::Vec3 vector) {
    return {vector.x, vector.z};
}

inline engine::Vec2 Turned(engine::Vec2 vector, float radians) {
    return vector * std::cos(radians) + engine::Vec2(-vector.y, vector.x) * std::sin(radians);
}

/// A part of the ground that hurts, or is about to.
struct Hazard {
    enum class ShapeType {
        /// `Half` across and along `Heading`, grown by `Radius`. With no `Half` it is a disc.
        Slab,
        /// Out to `Radius`, within `HalfAngle` of `Heading`.
        Sector,
        /// `Half.x` to either side of `Radius`.
        Ring,
    };

    /// From a point to its edge, so many seconds from now. Negative inside.
    float DistanceTo(engine::Vec2 point, float time) const;

    ShapeType Shape = ShapeType::Slab;
    engine::Vec2 Center, Heading{0, 1}, Half, Velocity;
    float Radius = 0;
    /// In radians.
    float HalfAngle = 0;
    /// It hurts between these, in seconds from now.
    float From = 0, Until = engine::Infinity;
};

}  // namespace drive
