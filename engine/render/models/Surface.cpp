/*
 * Builds and cuts loose triangles. Skin lays a band of them between each ring and the next, with
 * normals smoothed across the rings. Clip keeps the side of a field that is not negative, and
 * Slice builds on it to close the hole that a plane leaves, while AddInside cuts one triangle by a
 * list of planes. Cuts find their new corners with Between, and new triangles pass through
 * AddUnlessFlat.
 */
#include "engine/render/models/Surface.h"

namespace engine::parts {
namespace {

// Compared with the squared length of Facing, which is twice the area: 1e-14 is 1e-7 squared, so
// triangles up to an area of 5e-8 are dropped.
constexpr float SmallestArea = 1e-14f;

// Up stands in for a vector of no length, which normalize would divide by zero.
Vec3 Unit(Vec3 v) {
    return SqrLength(v) > 0 ? glm::normalize(v) : Up;
}

void AddUnlessFlat(Surface& surface, const Triangle& triangle) {
    if (SqrLength(Facing(triangle)) > SmallestArea) surface.push_back(triangle);
}

/// The ring's corners, with normals from the rings before and after it.
std::vector<Corner> CornersOf(const Ring& before, const Ring& ring, const Ring& after) {
    const int count = static_cast<int>(ring.Points.size());
    const auto around = [&](const Ring& r, int i) {
        return r.Points[(i + 1) % count] - r.Points[(i + count - 1) % count];
    };
    // A pole has all its points in one place, so two opposite points tell it. Its own tangents are
    // zero, so those of the rings beside it are used.
    const bool isPole = SqrLength(ring.Points[0] - ring.Points[count / 2]) < 1e-12f;

    std::vector<Corner> corners;
    Vec3 poleNormal;
    for (int i = 0; i < count; ++i) {
        const Vec3 tangent = isPole ? around(before, i) + around(after, i) : around(ring, i);
        const Vec3 normal = Unit(Cross(tangent, after.Points[i] - before.Points[i]));
        poleNormal += normal;
        corners.push_back({ring.Points[i], normal, {static_cast<float>(i) / count, ring.Along}});
    }
    if (isPole) std::ranges::fill(corners, Corner{ring.Points[0], Unit(poleNormal), {0, ring.Along}});
    return corners;
}

Corner Between(const Corner& a, float fieldA, const Corner& b, float fieldB) {
    // Always from the kept side, so that the two triangles on an edge get the very same point.
    if (fieldA < 0) return Between(b, fieldB, a, fieldA);
    // Fields of 3 and -1 give 3 / 4, so the new corner lies three quarters of the way to b.
    const float t = fieldA / (fieldA - fieldB);
    return {glm::mix(a.Position, b.Position, t), Unit(glm::mix(a.Normal, b.Normal, t)), glm::mix(a.UV, b.UV, t)};
}

}  // namespace

Surface Skin(const std::vector<Ring>& rings, bool loops) {
    const int count = static_cast<int>(rings.size());
    const auto ring = [&](int i) -> const Ring& {
        return rings[loops ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };

    Surface surface;
    for (int r = 0; r < (loops ? count : count - 1); ++r) {
        // A sharp ring is its own neighbour here, so each band takes its slope from itself alone
        // and the two bands meet in a crease.
        const auto low = CornersOf(ring(ring(r).Sharp ? r : r - 1), ring(r), ring(r + 1));
        const auto high = CornersOf(ring(r), ring(r + 1), ring(ring(r + 1).Sharp ? r + 1 : r + 2));
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            AddUnlessFlat(surface, {low[i], low[next], high[next]});
            AddUnlessFlat(surface, {low[i], high[next], high[i]});
        }
    }
    return surface;
}

Surface Clip(const Surface& surface, const Field& field, std::vector<std::pair<Corner, Corner>>* cutEdges) {
    Surface kept;
    for (const Triangle& triangle : surface) {
        const float values[] = {field(triangle[0]), field(triangle[1]), field(triangle[2])};
        // A triangle crosses the border twice or not at all, so at most four corners remain:
        // fields of 1, 1 and -1 leave two corners and two crossings.
        Corner outline[4], leaving, entering;
        int count = 0;
        bool isCut = false;
        for (int i = 0; i < 3; ++i) {
            const int next = (i + 1) % 3;
            if (values[i] >= 0) outline[count++] = triangle[i];
            if ((values[i] >= 0) == (values[next] >= 0)) continue;
            outline[count++] = (values[i] >= 0 ? leaving : entering) =
                Between(triangle[i], values[i], triangle[next], values[next]);
            isCut = true;
        }
        for (int i = 2; i < count; ++i) AddUnlessFlat(kept, {outline[0], outline[i - 1], outline[i]});
        // The kept piece runs from leaving to entering along the cut, so the reverse is stored,
        // and a cap built on it faces outward.
        if (isCut && cutEdges) cutEdges->emplace_back(entering, leaving);
    }
    return kept;
}

Surface Slice(const Surface& surface, Vec3 outward, float distance) {
    std::vector<std::pair<Corner, Corner>> edges;
    Surface kept = Clip(surface, [&](const Corner& c) { return distance - Dot(c.Position, outward); }, &edges);
    Corner middle{.Normal = outward};
    // On a closed outline each point starts one edge, so averaging only the starts counts it once.
    for (const auto& [from, to] : edges) {
        middle.Position += from.Position / static_cast<float>(edges.size());
        middle.UV += from.UV / static_cast<float>(edges.size());
    }
    for (auto [from, to] : edges) {
        from.Normal = to.Normal = outward;
        AddUnlessFlat(kept, {middle, from, to});
    }
    return kept;
}

void AddInside(Surface& surface, const Triangle& triangle, std::span<const Vec4> planes) {
    std::vector<Corner> outline(triangle.begin(), triangle.end()), kept;
    for (const Vec4& plane : planes) {
        const auto depth = [&](const Corner& c) { return plane.w - Dot(Vec3(plane), c.Position); };
        kept.clear();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Corner &a = outline[i], &b = outline[(i + 1) % outline.size()];
            if (depth(a) >= 0) kept.push_back(a);
            if ((depth(a) >= 0) != (depth(b) >= 0)) kept.push_back(Between(a, depth(a), b, depth(b)));
        }
        // The outline stays convex, so the next plane can cut it the same way and the fan below
        // fits it. Once empty, it stays empty.
        outline.swap(kept);
    }
    for (std::size_t i = 2; i < outline.size(); ++i) AddUnlessFlat(surface, {outline[0], outline[i - 1], outline[i]});
}

Vec3 Facing(const Triangle& t) {
    return Cross(t[1].Position - t[0].Position, t[2].Position - t[0].Position);
}

void Flatten(Triangle& triangle) {
    const Vec3 normal = Unit(Facing(triangle));
    for (Corner& corner : triangle) corner.Normal = normal;
}

Bounds BoundsOf(const Surface& surface) {
    if (surface.empty()) return {};
    // Starting from a real corner keeps the origin out of the box unless the surface reaches it.
    Bounds bounds{surface[0][0].Position, surface[0][0].Position};
    for (const Triangle& triangle : surface) {
        for (const Corner& corner : triangle) bounds.Encapsulate(corner.Position);
    }
    return bounds;
}

}  // namespace engine::parts
