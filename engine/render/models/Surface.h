#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"

namespace engine::parts {

struct Corner {
    Vec3 Position, Normal;
    /// Around the shape, and along it from 0 to 1.
    Vec2 UV;
};

/// Loose triangles, which are easy to cut. They are welded when they join the model.
using Triangle = std::array<Corner, 3>;
using Surface = std::vector<Triangle>;

/// One loop of a shape. Seen from the end of the shape, its points run clockwise.
struct Ring {
    std::vector<Vec3> Points;
    float Along = 0;
    /// Light does not flow across it.
    bool Sharp = false;
};

/// Joins rings of equally many points. A ring whose points coincide closes the shape; `loops` joins the last to the
/// first.
Surface Skin(const std::vector<Ring>& rings, bool loops = false);

/// Keeps what lies where the function is not negative. The new edges are added to `cutEdges`.
using Field = std::function<float(const Corner&)>;
Surface Clip(const Surface& surface, const Field& field, std::vector<std::pair<Corner, Corner>>* cutEdges = nullptr);
/// Cuts off what lies beyond the plane, and closes the hole.
Surface Slice(const Surface& surface, Vec3 outward, float distance);

/// Adds the piece of the triangle that lies behind all the planes, each an outward direction and a distance.
void AddInside(Surface& surface, const Triangle& triangle, std::span<const Vec4> planes);

/// As long as twice its area.
Vec3 Facing(const Triangle& triangle);
/// Gives a triangle the normal of its plane.
void Flatten(Triangle& triangle);
Bounds BoundsOf(const Surface& surface);

}  // namespace engine::parts
