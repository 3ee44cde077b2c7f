/*
 * Stores a box as its lowest and highest corners and works out centre, size and overlap from them
 * when asked.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
    Vec3 Min, Max;

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    // Tests the point as a box of no size, so the inclusive comparisons of `Intersects` also count
    // a point on a face.
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& o) const {
        return Min.x <= o.Max.x && Max.x >= o.Min.x && Min.y <= o.Max.y && Max.y >= o.Min.y && Min.z <= o.Max.z &&
               Max.z >= o.Min.z;
    }
    void Encapsulate(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
};

}  // namespace engine
