/*
 * Turns sparse control points into curves and fills closed outlines with triangles. SmoothCurve
 * divides each span by how far it bends. SignedArea tells which way an outline runs, and
 * Triangulate relies on the caller having made it counter-clockwise. Both measure with Turn, which
 * is positive for a left turn.
 */
#include "engine/render/models/Outlines.h"

#include <numeric>

namespace engine::parts {
namespace {

constexpr int MostStepsInASpan = 8;

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

std::vector<CurvePoint> SmoothCurve(std::span<const CurvePoint> points, bool closed, float tolerance) {
    const int count = static_cast<int>(points.size());
    // Neighbours wrap round on a closed curve; on an open one the end point stands in for those
    // beyond it.
    const auto point = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto isCorner = [&](int i) { return point(i).Sharp || (!closed && (i == 0 || i == count - 1)); };
    // Scaled to the span, so that a short span beside a long one does not overshoot.
    const auto slope = [&](int i, float span) {
        const Vec4 in = point(i).Place - point(i - 1).Place, out = point(i + 1).Place - point(i).Place;
        const float inLength = std::max(glm::length(in), 1e-6f), outLength = std::max(glm::length(out), 1e-6f);
        return (in / inLength + out / outLength) * (span / 2);
    };

    std::vector<CurvePoint> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec4 from = point(i).Place, chord = point(i + 1).Place - from;
        // How the slopes at the two ends differ from the chord. A corner mirrors the other end, which gives an arc.
        Vec4 start = isCorner(i) ? Vec4() : slope(i, glm::length(chord)) - chord;
        Vec4 end = isCorner(i + 1) ? Vec4() : slope(i + 1, glm::length(chord)) - chord;
        // Between two corners both stay zero and the span is straight.
        if (isCorner(i)) start = -end;
        if (isCorner(i + 1)) end = -start;
        // The curve's offset at its middle is at most this. Splitting into n steps divides it by
        // about n squared, hence the root: 0.09 against a tolerance of 0.01 gives 3 steps.
        const float stray = (glm::length(start) + glm::length(end)) / 8;
        const int steps = std::clamp(CeilToInt(std::sqrt(stray / tolerance)), 1, MostStepsInASpan);
        curve.push_back(point(i));
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back({from + chord * t + (start * (1 - t) - end * t) * (t * (1 - t))});
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

float SignedArea(std::span<const Vec2> outline) {
    float area = 0;
    // Fans out from the origin: the unit square from (0, 0) sums to 2, so its area is 1.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Turn({}, outline[i], outline[(i + 1) % outline.size()]);
    return area / 2;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        const auto earAt = [&](std::size_t i) {
            return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        };
        // The ear with the shortest cut goes first, which keeps the triangles plump.
        std::size_t best = 0;
        float shortest = Infinity;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const auto ear = earAt(i);
            const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
            // Strict tests, so that the ear's own corners and points on its edges do not block it.
            const auto isInside = [&](int p) {
                return Turn(a, b, outline[p]) > 0 && Turn(b, c, outline[p]) > 0 && Turn(c, a, outline[p]) > 1e-9f;
            };
            if (Turn(a, b, c) <= 0 || SqrLength(a - c) >= shortest || std::ranges::any_of(left, isInside)) continue;
            best = i;
            shortest = SqrLength(a - c);
        }
        // When no ear qualified, best is still 0 and the first corner goes, so each round removes
        // one point and the loop ends.
        triangles.push_back(earAt(best));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return triangles;
}

}  // namespace engine::parts
