#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The outline of an obstacle on the ground: a turned rectangle with rounded corners, which is a circle when the
/// rectangle is empty.
struct NavCarving {
    /// Negative or zero inside.
    float DistanceTo(Vec2 point) const;
    /// The radius of a circle about `Center` that holds the outline.
    float Reach() const { return Length(HalfSize) + Radius; }
    /// Whether the difference is too small to be worth rebuilding a mesh for.
    bool IsNear(const NavCarving& other) const;

    Vec2 Center;
    Vec2 AxisX{1, 0};
    Vec2 HalfSize;
    float Radius = 0;
    float Bottom = 0, Top = 0;
};

struct NavLink {
    bool operator==(const NavLink&) const = default;

    Vec3 Start, End;
    bool Bidirectional = true;
};

/// What changes a built mesh at run time: the enabled obstacles and links.
struct NavChanges {
    /// As they stand now. The answer holds until the next call.
    static const NavChanges& Current();

    std::vector<NavCarving> Carvings;
    std::vector<NavLink> Links;
};

}  // namespace engine
