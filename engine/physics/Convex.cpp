/*
 * Measures shapes and turns them into triangles. A shape is a core around its centre, grown by a
 * radius: BoundingBox counts that radius, while Support answers for the core alone and relative to
 * the centre. AppendTriangles first drops shapes without a finite box, then picks a builder by
 * kind.
 */
#include "engine/physics/Convex.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

// Its minimum lies above its maximum, so the gap to any finite box is infinite and Overlap fails.
constexpr Bounds Nowhere{Vec3(Infinity), Vec3(-Infinity)};

void AppendQuad(std::vector<Vec3>& corners, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    corners.insert(corners.end(), {a, b, c, a, c, d});
}

void AppendBox(const Convex& box, std::vector<Vec3>& corners) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto edge = [&](int step) { return box.Axes[(axis + step) % 3] * box.Half[(axis + step) % 3]; };
        for (const float side : {1.f, -1.f}) {
            // The axes follow in cyclic order, so u cross v points along the face's own axis.
            // Turning u over together with the side keeps the opposite face outward too.
            const Vec3 middle = box.Center + edge(0) * side, u = edge(1) * side, v = edge(2);
            AppendQuad(corners, middle - u - v, middle + u - v, middle + u + v, middle - u + v);
        }
    }
}

void AppendRound(const Convex& round, std::vector<Vec3>& corners) {
    constexpr int Sides = 16, Bands = 3;
    const Quat turn = SqrLength(round.Half) > 0 ? FromToRotation(Up, round.Half) : Quat();
    // The equator is there twice, once for each end.
    const auto corner = [&](int ring, int side) {
        const bool upper = ring > Bands;
        // Rings 0 to 3 lie at -90, -60, -30 and 0 degrees, and rings 4 to 7 at 0, 30, 60 and 90.
        // The quads between rings 3 and 4 form the capsule's straight wall, which has no height on
        // a sphere.
        const float latitude = static_cast<float>(ring - Bands - (upper ? 1 : 0)) * (Pi / 2 / Bands);
        const Vec3 outward = DirectionOfYaw(static_cast<float>(side) * 360 / Sides) * std::cos(latitude);
        return round.Center + (upper ? round.Half : -round.Half) +
               turn * (outward + Up * std::sin(latitude)) * round.Radius;
    };
    for (int ring = 0; ring <= 2 * Bands; ++ring) {
        for (int side = 0; side < Sides; ++side) {
            AppendQuad(corners, corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1),
                       corner(ring + 1, side));
        }
    }
}

void AppendHull(const Convex& shape, std::vector<Vec3>& corners) {
    btConvexHullComputer hull;
    hull.compute(&shape.Points[0].x, sizeof(Vec3), static_cast<int>(shape.Points.size()), 0, 0);
    const auto vertex = [&](int index) { return shape.Center + FromBullet(hull.vertices[index]); };
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int apex = first->getSourceVertex();
        // Fans out from the first corner: a face a, b, c, d gives a-b-c and a-c-d, and the edge
        // back to a ends the loop.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            corners.insert(corners.end(),
                           {vertex(apex), vertex(edge->getSourceVertex()), vertex(edge->getTargetVertex())});
        }
    }
}

}  // namespace

Bounds Convex::BoundingBox() const {
    Bounds box = Nowhere;
    if (Kind == KindType::Round) {
        box = {-glm::abs(Half), glm::abs(Half)};
    } else if (Kind == KindType::Box) {
        // Adds what each turned side contributes: half sides of 1, turned 45 degrees about Y,
        // reach about 1.41 along X and Z.
        const Vec3 reach = glm::abs(Axes[0]) * Half.x + glm::abs(Axes[1]) * Half.y + glm::abs(Axes[2]) * Half.z;
        box = {-reach, reach};
    } else {
        for (const Vec3& point : Points) box.Encapsulate(point);
    }
    box = {box.Min + Center - Radius, box.Max + Center + Radius};
    const Vec3 size = box.Size();
    // A single infinite or NaN side spoils the sum. A shape without points ends up here too, since
    // its box is still inside out.
    return std::isfinite(size.x + size.y + size.z) ? box : Nowhere;
}

Vec3 Convex::Support(Vec3 direction) const {
    if (Kind == KindType::Round) return Dot(direction, Half) < 0 ? -Half : Half;
    if (Kind == KindType::Box) {
        // A vector times a rotation matrix applies the inverse rotation, which brings the
        // direction into the box's own space.
        const Vec3 local = direction * Axes;
        return Axes *
               Vec3(std::copysign(Half.x, local.x), std::copysign(Half.y, local.y), std::copysign(Half.z, local.z));
    }
    return std::ranges::max(Points, {}, [&](Vec3 point) { return Dot(point, direction); });
}

void Convex::AppendTriangles(std::vector<Vec3>& corners) const {
    // This also keeps AppendHull from reading the first point of an empty list.
    if (!IsFinite(BoundingBox().Min)) return;
    switch (Kind) {
        case KindType::Round: return AppendRound(*this, corners);
        case KindType::Box: return AppendBox(*this, corners);
        case KindType::Hull: return AppendHull(*this, corners);
        case KindType::Triangles:
            for (const Vec3& point : Points) corners.push_back(Center + point);
    }
}

}  // namespace engine
