#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An upright rectangle from its lowest corner. Content writes [x, y, width, height].
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    /// Both conversions clamp to the rectangle.
    Vec2 PointToNormalized(Vec2 p) const { return {InverseLerp(x, x + width, p.x), InverseLerp(y, y + height, p.y)}; }
    Vec2 NormalizedToPoint(Vec2 n) const { return {Lerp(x, x + width, n.x), Lerp(y, y + height, n.y)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
