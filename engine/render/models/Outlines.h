#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::parts {

/// A point of a curve, with whatever travels along it in its four numbers.
struct CurvePoint {
    Vec4 Place;
    bool Sharp = false;
};

/// A smooth curve through the points, with corners at the sharp ones. It is divided only where it strays further than
/// `tolerance` from a straight line.
std::vector<CurvePoint> SmoothCurve(std::span<const CurvePoint> points, bool closed, float tolerance);

/// Positive when the outline runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);
/// Triangles that fill a counter-clockwise outline, which may be concave.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline);

}  // namespace engine::parts
