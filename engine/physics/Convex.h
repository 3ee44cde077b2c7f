#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"

namespace engine {

/// A shape in world space: a core, grown on all sides by a radius. Private to the physics.
struct Convex {
    enum class KindType {
        /// A sphere or capsule: the segment `Center` ± `Half`.
        Round,
        /// `Half` along each of `Axes`.
        Box,
        /// The hull of `Points`.
        Hull,
        /// Not one convex shape but many: every three of `Points`. See `ForEachPiece`.
        Triangles
    };

    static Convex Sphere(Vec3 center, float radius) { return Capsule(center, center, radius); }
    static Convex Capsule(Vec3 start, Vec3 end, float radius) {
        return {KindType::Round, (start + end) * 0.5f, (end - start) * 0.5f, std::max(radius, 0.f)};
    }
    static Convex Box(Vec3 center, Vec3 half, Quat rotation) {
        return {KindType::Box, center, glm::abs(half), 0, glm::mat3_cast(rotation)};
    }

    /// A box that holds nothing when the shape is empty or not finite.
    Bounds BoundingBox() const;
    /// The core's farthest point in a direction, from `Center`.
    Vec3 Support(Vec3 direction) const;
    void AppendTriangles(std::vector<Vec3>& corners) const;

    /// Visits the shape itself, or those of its triangles that reach into the region.
    template <class Visit>
    void ForEachPiece(const Bounds& region, Visit&& visit) const {
        if (Kind != KindType::Triangles) return visit(*this);
        Convex piece = *this;
        piece.Kind = KindType::Hull;
        for (std::size_t i = 0; i + 3 <= Points.size(); i += 3) {
            piece.Points = Points.subspan(i, 3);
            if (piece.BoundingBox().Intersects(region)) visit(piece);
        }
    }

    KindType Kind = KindType::Round;
    Vec3 Center, Half;
    float Radius = 0;
    glm::mat3 Axes{1};
    /// From `Center`. Owned by the collider.
    std::span<const Vec3> Points;
};

/// How two shapes stand to each other.
struct Separation {
    /// Between the surfaces; negative when they overlap.
    float Gap = 0;
    /// Out of the second shape. Zero when even the cores touch, and `Gap` then only says that they overlap.
    Vec3 Normal;
    /// On the second shape.
    Vec3 Point;
};

Separation Separate(const Convex& first, const Convex& second);
/// Either may be `Triangles`, but not both.
bool Touch(const Convex& first, const Convex& second);

struct Impact {
    float Distance = 0;
    Vec3 Point, Normal;
    bool StartsInside = false;
};

/// Where a shape that moves along a unit direction first meets another. It is let pass if it would never sink deeper
/// than `slack`, which lets a body slide over the seam between two walls. If it starts inside, it meets the other only
/// when `leaves` is false or it is going deeper.
std::optional<Impact> Sweep(Convex moving, Vec3 direction, float distance, const Convex& still, float slack = 0,
                            bool leaves = false);

}  // namespace engine
