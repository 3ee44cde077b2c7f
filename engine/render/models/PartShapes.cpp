/*
 * Builds the surface of one part from its description. BuildShape finds the member that names a
 * shape and lets a fresh Shaper collect rings of points, stacked upward, round a loop or along a
 * path. Finish then deforms the rings and turns them to the part's axis, skins them, closes an
 * extrusion with lids and last flattens the normals where asked. Within one shape all rings have
 * equally many points. A cut comes after that, in the coordinates of the finished shape; a plane
 * has no rings and skips the Shaper.
 */
#include "engine/render/models/PartShapes.h"

#include "engine/render/models/Outlines.h"
#include "engine/render/models/PartText.h"

namespace engine::parts {
namespace {

/// How far, in the world at detail 1, a curve may stray from its true line.
constexpr float Tolerance = 0.015f;

/// A shape while it is being made: upright along y, and turned to its "axis" at the end.
class Shaper {
public:
    // The part is kept by reference and must outlive the Shaper. The scale's floor keeps
    // CurveTolerance from dividing by zero.
    Shaper(const Value& part, float scale, float detail)
        : _part(part), _scale(std::max(scale, 1e-3f)), _detail(detail), _axis(AxisOr(part.Get("axis"), 1)) {}

    void Ball(const Value& value) {
        const Vec3 half = UprightSize(value) / 2.f;
        // 0 leaves an ellipsoid; 1 gives the power 0.25, which lifts 0.5 to 0.84 and so swells the
        // ball toward a box.
        const float power = 1 - 0.75f * Clamp01(NumberOr(_part.Get("square"), 0));
        const auto puff = [&](float v) {
            // At the top pole the sine is about 1e-7, not 0, and the power 0.25 would open a hole
            // of about 0.018 there.
            return std::abs(v) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(v), power), v);
        };
        const int sides = SidesFor(std::max(half.x, half.z));
        const float tall = Clamp(std::sqrt(half.y / std::max({half.x, half.z, 1e-4f})), 0.75f, 1.4f);
        const int rows = std::max(RoundToInt(sides * 0.5f * tall), 3);
        for (int row = 0; row <= rows; ++row) {
            const float angle = Pi * row / rows;
            Ring& ring = _rings.emplace_back(Ring{.Along = static_cast<float>(row) / rows});
            for (int i = 0; i < sides; ++i) {
                const Vec3 around = DirectionOfYaw(360.f * i / sides);
                const float radius = puff(std::sin(angle));
                ring.Points.push_back(half *
                                      Vec3(puff(around.x) * radius, puff(-std::cos(angle)), puff(around.z) * radius));
            }
        }
    }

    void Box(const Value& value) {
        const Vec3 half = UprightSize(value) / 2.f;
        const float round = Rounding(std::min({half.x, half.y, half.z}));
        const int steps = BevelSteps(round);
        // Makes one arc of steps + 1 points round each corner of the core. Radius 0 and an empty
        // core put all of them on the axis, which closes the top and the bottom.
        const auto addRing = [&](float y, float radius, Vec2 core) {
            Ring& ring = _rings.emplace_back(Ring{.Along = InverseLerp(-half.y, half.y, y)});
            for (int corner = 0; corner < 4; ++corner) {
                const Vec3 center(corner < 2 ? core.x : -core.x, y, corner == 0 || corner == 3 ? core.y : -core.y);
                for (int i = 0; i <= steps; ++i) {
                    ring.Points.push_back(center +
                                          DirectionOfYaw(90.f * corner + 90.f * i / std::max(steps, 1)) * radius);
                }
            }
        };
        // The corners never shrink to a point, which would have no normal.
        addRing(-half.y, 0, {});
        for (const Vec2& point : Bevel(half.y, round))
            addRing(point.y, std::max(round + point.x, round / 5), Vec2(half.x, half.z) - round);
        addRing(half.y, 0, {});
        _faceted = steps == 0;
    }

    void Cylinder(const Value& value) { RoundedCylinder(value, false); }
    void Capsule(const Value& value) { RoundedCylinder(value, true); }

    void Cone(const Value& value) {
        const Vec2 half = Vec2(Numbers(value, 2)) / 2.f;
        const float tip = half.x * 0.14f;
        // A cone [1, 2] ends in a blunt tip: radius 0.07 at height 0.93, then the pole at 1. The
        // points are not smoothed, so the side stays straight.
        Revolve(
            {{{0, -half.y, 0, 0}}, {{half.x, -half.y, 0, 0}, true}, {{tip, half.y - tip, 0, 0}}, {{0, half.y, 0, 0}}});
    }

    void Torus(const Value& value) {
        // The first number spans the middle of the tube: [1, 0.2] is 1.2 wide in all.
        const Vec2 half = Vec2(Numbers(value, 2)) / 2.f;
        const int steps = std::max(AutomaticSides(half.y) - 1, 4);
        std::vector<CurvePoint> profile;
        for (int i = 0; i < steps; ++i) {
            profile.push_back(
                {{half.x + half.y * std::cos(2 * Pi * i / steps), half.y * std::sin(2 * Pi * i / steps), 0, 0}});
        }
        Revolve(profile);
        _loops = true;
    }

    void Lathe(const Value& value) {
        std::vector<CurvePoint> points = ReadPoints(value);
        // Open ends are closed flat.
        for (int end = 0; end < 2; ++end) {
            // Runs once for each end, turning the list round in between; two turns restore the
            // order. [[0.5, 0], [0.5, 1]] gains (0, 0) and (0, 1), with hard rims at 0.5.
            if (points.back().Place.x > 0) {
                points.back().Sharp = true;
                points.push_back({{0, points.back().Place.y, 0, 0}});
            }
            std::ranges::reverse(points);
        }
        // Revolve wants the profile from the bottom up; an outline with its axis on the left is
        // then counter-clockwise.
        if (SignedArea(Flat(points)) < 0) std::ranges::reverse(points);
        Revolve(SmoothCurve(points, false, CurveTolerance()));
    }

    void Tube(const Value& value) {
        const bool closed = IsOn(_part.Get("closed"));
        std::vector<CurvePoint> points;
        float radius = NumberOr(_part.Get("radius"), 0.05f), widest = 0;
        for (const Value& item : value.AsList()) {
            // A point without a fourth number takes the radius of the one before it. The widest
            // radius sets the sides, as all rings need the same number.
            points.push_back({Numbers(item, 3, {0, 0, 0, radius}), IsOn(_part.Get("straight"))});
            widest = std::max(widest, radius = points.back().Place.w);
        }
        if (points.size() < 2) throw ValueError("a tube needs at least two points");
        Sweep(SmoothCurve(points, closed, CurveTolerance()), closed, SidesFor(widest));
    }

    void Extrude(const Value& value) {
        std::vector<CurvePoint> points = ReadPoints(value);
        if (IsOn(_part.Get("symmetric"))) {
            // Walks back along the outline, so that the mirrored half continues it; points on the
            // mirror line are not doubled. (0, 0), (1, 0), (1, 1) become five points.
            for (std::size_t i = points.size(); i-- > 0;) {
                if (points[i].Place.x != 0) points.push_back({points[i].Place * Vec4(-1, 1, 1, 1), points[i].Sharp});
            }
        }
        if (points.size() < 3) throw ValueError("an outline needs at least three points");
        std::vector<Vec2> outline = Flat(SmoothCurve(points, true, CurveTolerance() / 2));
        if (SignedArea(outline) < 0) std::ranges::reverse(outline);
        _lid = Triangulate(outline);

        const float half = NumberOr(_part.Get("thickness"), 0.05f) / 2;
        const float round = std::min(NumberOr(_part.Get("round"), half), half);
        const int count = static_cast<int>(outline.size());
        for (const Vec2& step : Bevel(half, round)) {
            // With full rounding the lower and upper arcs meet at the middle and would make the
            // same ring twice.
            if (!_rings.empty() && std::abs(_rings.back().Points[0].y - step.y) < 1e-6f) continue;
            Ring& ring = _rings.emplace_back(Ring{.Along = InverseLerp(-half, half, step.y)});
            // Backwards, since the outline's y becomes z here: the ring then runs from z to x, as
            // those made with DirectionOfYaw do.
            for (int i = count - 1; i >= 0; --i) {
                const Vec2 along = Normalized(Normalized(outline[(i + 1) % count] - outline[i]) +
                                              Normalized(outline[i] - outline[(i + count - 1) % count]));
                // The outline runs counter-clockwise, so this is the outward normal; step.x is 0
                // or less and draws the point in.
                const Vec2 point = outline[i] + Vec2(along.y, -along.x) * step.x;
                ring.Points.emplace_back(point.x, step.y, point.y);
            }
        }
        _faceted = round <= 0;
    }

    // The order counts: the skin and the lids take the deformed points, and flattening comes last
    // to reach the lids too.
    Surface Finish() {
        Deform();
        Surface surface = Skin(_rings, _loops);
        AddLids(surface);
        if (_faceted || IsOn(_part.Get("faceted"))) std::ranges::for_each(surface, Flatten);
        return surface;
    }

private:
    /// Sizes are written for the shape as it will lie.
    Vec3 UprightSize(const Value& value) const {
        Vec3 size = VectorOr(value, {});
        // ToAxis turns it back: [4, 1, 2] on axis x is built 1 wide and 4 tall, and ends up 4 long
        // along x.
        std::swap(size.y, size[_axis]);
        return size;
    }
    // Each case is a rotation, never a mirroring, so the triangles keep their facing. A filled lid
    // marks an outline, so Extrude must have run before.
    Vec3 ToAxis(Vec3 p) const {
        if (_axis == 1) return p;
        // An outline stands up with its z upward.
        if (!_lid.empty()) return _axis == 0 ? Vec3(p.y, p.z, p.x) : Vec3(p.x, p.z, -p.y);
        return _axis == 0 ? Vec3(p.y, -p.x, p.z) : Vec3(p.x, -p.z, p.y);
    }

    int AutomaticSides(float radius) const {
        // Grows with the root of the radius in the world: 0.5 at scale and detail 1 gives 16.4, so
        // 16 sides.
        return std::clamp(RoundToInt(_detail * (0.5f + 22.5f * std::sqrt(std::max(radius, 0.f) * _scale))), 4, 40);
    }
    int SidesFor(float radius) const {
        return _part.Get("sides").IsNull() ? AutomaticSides(radius) : std::clamp(_part.Get("sides").AsInt(), 3, 96);
    }
    // In the part's own units, hence the division by scale. Steps go with the root of the
    // tolerance, so detail 2 quarters it and doubles them.
    float CurveTolerance() const { return Tolerance / (_scale * _detail * _detail); }
    float Rounding(float most) const { return Clamp(NumberOr(_part.Get("round"), most * 0.3f), 0, most); }
    int BevelSteps(float round) const { return round > 0 ? std::max(AutomaticSides(round) / 4, 1) : 0; }

    /// The side of something with rounded edges, from the bottom up: how far each point is drawn in, and its height.
    std::vector<Vec2> Bevel(float halfHeight, float round) const {
        const int steps = BevelSteps(round);
        std::vector<Vec2> points;
        for (int top = 0; top < 2; ++top) {
            for (int i = 0; i <= steps; ++i) {
                const float angle = Pi / 2 * (top + static_cast<float>(i) / std::max(steps, 1));
                // Half height 1 and round 0.2 lead from (-0.2, -1) to (0, -0.8), then from (0,
                // 0.8) to (-0.2, 1). Without rounding just the two ends remain.
                points.emplace_back(round * (std::sin(angle) - 1),
                                    (halfHeight - round) * (top ? 1 : -1) - round * std::cos(angle));
            }
        }
        return points;
    }

    /// Pairs, where a third number marks a corner.
    std::vector<CurvePoint> ReadPoints(const Value& value) const {
        std::vector<CurvePoint> points;
        for (const Value& item : value.AsList()) {
            const Vec4 numbers = Numbers(item, 2);
            points.push_back({{numbers.x, numbers.y, 0, 0}, numbers.z != 0 || IsOn(_part.Get("straight"))});
        }
        if (points.size() < 2) throw ValueError("it needs at least two points");
        return points;
    }
    static std::vector<Vec2> Flat(const std::vector<CurvePoint>& points) {
        std::vector<Vec2> flat;
        for (const CurvePoint& point : points) flat.emplace_back(point.Place);
        return flat;
    }

    void RoundedCylinder(const Value& value, bool isCapsule) {
        const Vec2 half = Vec2(Numbers(value, 2)) / 2.f;
        const float most = std::min(half.x, half.y), round = isCapsule ? most : Rounding(most);
        std::vector<CurvePoint> profile{{{0, -half.y, 0, 0}}};
        const auto add = [&](Vec2 point) {
            // A capsule's arc can start on the pole itself, and a second point there would give a
            // ring of triangles without area.
            if (Distance(Vec2(profile.back().Place), point) > 1e-5f) profile.push_back({Vec4(point, 0, 0), round <= 0});
        };
        for (const Vec2& point : Bevel(half.y, round)) add(point + Vec2(half.x, 0));
        add({0, half.y});
        Revolve(profile);
    }

    /// The profile is radius and height, from the bottom pole outward and up.
    void Revolve(const std::vector<CurvePoint>& profile) {
        const int sides =
            SidesFor(std::ranges::max(profile, {}, [](const CurvePoint& p) { return p.Place.x; }).Place.x);
        for (const CurvePoint& point : profile) {
            Ring& ring =
                _rings.emplace_back(Ring{.Along = _rings.size() / (profile.size() - 1.f), .Sharp = point.Sharp});
            const float radius = point.Place.x > 1e-5f ? point.Place.x : 0;
            for (int i = 0; i < sides; ++i)
                ring.Points.push_back(DirectionOfYaw(360.f * i / sides) * radius + Up * point.Place.y);
        }
    }

    void Sweep(const std::vector<CurvePoint>& path, bool closed, int sides) {
        const int count = static_cast<int>(path.size());
        const auto place = [&](int i) {
            return Vec3(path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)].Place);
        };
        const float flat = NumberOr(_part.Get("flat"), 1);
        // An even count puts points on both wide edges of a flat section.
        if (flat < 1) sides += sides % 2;
        float length = 0, travelled = 0;
        // Leaves out the closing span, so Along reaches 1 at the last ring of a loop as well.
        for (int i = 1; i < count; ++i) length += Distance(place(i - 1), place(i));

        // The wide direction starts level, and is carried along without twisting.
        Vec3 wide = Normalized(Cross(Up, place(closed ? 1 : count - 1) - place(0)));
        if (wide == Vec3()) wide = Right;
        wide = AngleAxis(NumberOr(_part.Get("roll"), 0), Normalized(place(1) - place(0))) * wide;
        for (int i = 0; i < count; ++i) {
            // The mean of the directions in and out. At an open end place() repeats the end point,
            // so one of them is zero and the other decides.
            const Vec3 ahead = Normalized(Normalized(place(i + 1) - place(i)) + Normalized(place(i) - place(i - 1)));
            wide = Normalized(wide - ahead * Dot(wide, ahead));
            if (wide == Vec3()) wide = Normalized(Cross(ahead, Vec3(0.6f, 0.48f, 0.64f)));
            if (i > 0) travelled += Distance(place(i - 1), place(i));
            const float radius = std::max(path[i].Place.w, 0.f);
            // Ends are domes; a thin tube's have no ring of their own.
            const auto addRing = [&](float angle) {
                Ring& ring = _rings.emplace_back(Ring{.Along = travelled / std::max(length, 1e-6f)});
                const float across = std::abs(angle) == 90 ? 0 : radius * std::cos(angle * DegToRad);
                // A dome reaches one radius beyond the end point, or 0.7 of it on tubes with up to
                // 6 sides.
                const Vec3 center = place(i) + ahead * radius * std::sin(angle * DegToRad) * (sides > 6 ? 1 : 0.7f);
                for (int k = 0; k < sides; ++k) {
                    const float turn = 2 * Pi * k / sides;
                    ring.Points.push_back(
                        center + (wide * std::cos(turn) + Cross(ahead, wide) * std::sin(turn) * flat) * across);
                }
            };
            const int domeSteps = closed || radius == 0 ? 0 : std::max((AutomaticSides(radius) + 1) / 4, 1);
            // Two steps give the angles -90 and -45 before the first point's ring, and 45 and 90
            // after the last.
            for (int step = domeSteps; i == 0 && step > 0; --step) addRing(-90.f * step / domeSteps);
            addRing(0);
            for (int step = 1; i == count - 1 && step <= domeSteps; ++step) addRing(90.f * step / domeSteps);
        }
        _loops = closed;
    }

    void Deform() {
        // Measured before anything moves, so that share, from -1 to 1, means the same for each
        // point.
        Bounds box{Vec3(Infinity), Vec3(-Infinity)};
        for (const Ring& ring : _rings) {
            for (const Vec3& point : ring.Points) box.Encapsulate(point);
        }
        const float taper = NumberOr(_part.Get("taper"), 0), bumps = NumberOr(_part.Get("bumps"), 0);
        const float seed = NumberOr(_part.Get("seed"), 0) * 7.31f + 11.5f;
        const Vec2 lobes(Numbers(_part.Get("lobes"), 2));
        const Vec3 bend = VectorOr(_part.Get("bend"), {});
        const float dome = NumberOr(_part.Get("dome"), 0);
        for (Ring& ring : _rings) {
            for (Vec3& point : ring.Points) {
                const Vec3 share = (point - box.Center()) / glm::max(box.Extents(), 1e-5f);
                // With lobes [5, 0.2] there are five ridges at full width, and grooves of 0.8
                // between them.
                const float lobe = std::abs(std::cos(std::atan2(point.x, point.z) * lobes.x / 2));
                const float width = (1 - taper * share.y) * (1 + lobes.y * (lobe - 1));
                point *= Vec3(width, 1, width);
                if (bumps != 0) {
                    const Vec3 at = share * 1.1f + seed;
                    const float noise =
                        PerlinNoise(at.x, at.y) + PerlinNoise(at.y + 3, at.z) + PerlinNoise(at.z, at.x + 5);
                    // A sum of 1.5 leaves the point in place. Points that coincide read the same
                    // noise, so poles stay closed.
                    point += (point - box.Center()) * (noise - 1.5f) * 2.f * bumps;
                }
                point.y -= dome * (share.x * share.x + share.z * share.z);
                // The bend is 0 at the bottom, a quarter at mid-height and full at the top. It
                // acts after the turn, so along the part's own axes.
                point = ToAxis(point) + bend * (share.y + 1) * (share.y + 1) / 4.f;
            }
        }
    }

    /// Closes an extrusion, whose rings run the other way round than its outline.
    void AddLids(Surface& surface) const {
        for (const bool top : {false, true}) {
            const std::vector<Vec3>& points = (top ? _rings.back() : _rings.front()).Points;
            const auto indexOf = [&](const std::array<int, 3>& t, int k) {
                // Undoes the reversal of the rings, and turns the top lid's triangles over so that
                // they face up.
                return points.size() - 1 - t[top ? 2 - k : k];
            };
            std::vector<Vec3> normals(points.size());
            for (const auto& t : _lid) {
                const Vec3 first = points[indexOf(t, 0)];
                const Vec3 facing = Cross(points[indexOf(t, 1)] - first, points[indexOf(t, 2)] - first);
                // The length of facing follows the triangle's area, so large triangles weigh more
                // in a shared normal; the factor lifts tiny sums without changing their direction.
                for (int k = 0; k < 3; ++k) normals[indexOf(t, k)] += facing * 1e4f;
            }
            for (const auto& t : _lid) {
                Triangle& triangle = surface.emplace_back();
                for (int k = 0; k < 3; ++k) {
                    triangle[k] = {points[indexOf(t, k)], Normalized(normals[indexOf(t, k)]), {0, top}};
                }
            }
        }
    }

    const Value& _part;
    float _scale, _detail;
    int _axis;
    std::vector<Ring> _rings;
    std::vector<std::array<int, 3>> _lid;
    bool _loops = false, _faceted = false;
};

// A part's member with one of these names picks the builder, which gets its value.
constexpr std::pair<std::string_view, void (Shaper::*)(const Value&)> Shapes[] = {
    {"ball", &Shaper::Ball},       {"box", &Shaper::Box},   {"cylinder", &Shaper::Cylinder},
    {"capsule", &Shaper::Capsule}, {"cone", &Shaper::Cone}, {"torus", &Shaper::Torus},
    {"lathe", &Shaper::Lathe},     {"tube", &Shaper::Tube}, {"extrude", &Shaper::Extrude}};

Surface Plane(const Value& value) {
    const Vec2 size(Numbers(value, 2));
    const auto corner = [&](float u, float v) {
        return Corner{{(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, Up, {u, v}};
    };
    return {{corner(0, 0), corner(0, 1), corner(1, 1)}, {corner(0, 0), corner(1, 1), corner(1, 0)}};
}

Surface Cut(Surface surface, const Value& cuts) {
    for (const auto& [name, range] : cuts.AsObject()) {
        Vec3 axis;
        axis[AxisOr(name, 0)] = 1;
        if (range.AsList().size() != 2) throw ValueError("a cut is [lowest, highest], with null for no limit");
        // The lower limit is the same cut with axis and distance negated: y >= 0.2 is -y <= -0.2.
        if (const Value& low = range.AsList()[0]; !low.IsNull()) surface = Slice(surface, -axis, -low.AsFloat());
        if (const Value& high = range.AsList()[1]; !high.IsNull()) surface = Slice(surface, axis, high.AsFloat());
    }
    return surface;
}

}  // namespace

Surface BuildShape(const Value& part, float scale, float detail) {
    // With no shape named at all, the surface stays empty.
    Surface surface = part.Get("plane").IsNull() ? Surface() : Plane(part.Get("plane"));
    for (const auto& [name, build] : Shapes) {
        if (part.Get(name).IsNull()) continue;
        if (!surface.empty()) throw ValueError("a part has one shape; put the others in its \"parts\"");
        Shaper shaper(part, scale, detail);
        (shaper.*build)(part.Get(name));
        surface = shaper.Finish();
    }
    return part.Get("cut").IsNull() ? surface : Cut(std::move(surface), part.Get("cut"));
}

}  // namespace engine::parts
