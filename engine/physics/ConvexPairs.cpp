/*
 * Measures the gap between two convex shapes, tells whether they touch, and finds where a moving
 * one meets another. The nearest points of their cores are found first and the radii taken off
 * afterwards. OfCores uses a closed formula where one fits and Bullet's GJK solver for the rest;
 * Separate and Touch build on it, and Sweep repeats Separate as it advances. Normals and offsets
 * point from the second shape to the first.
 */
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Convex.h"

namespace engine {
namespace {

using Kind = Convex::KindType;

/// Cores nearer than this touch.
constexpr float Tiny = 1e-5f;
/// A sweep ends this near to its target, where the normal is still well defined.
constexpr float SweepTolerance = 1e-3f;
// Running out of steps counts as a miss.
constexpr int MaxSweepSteps = 32;

/// Lends a core to Bullet's distance solver.
class CoreShape final : public btConvexInternalShape {
public:
    // The custom type makes Bullet call the virtual support function below instead of reading the
    // object as one of its own shapes.
    explicit CoreShape(const Convex& shape) : _shape(shape) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(_shape.Support(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* points,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) points[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    const Convex& _shape;
};

/// The nearest points of two cores: the one on the second, and the way from there to the first.
struct Nearest {
    Vec3 Point, Offset;

    Nearest Swapped() const { return {Point + Offset, -Offset}; }
};

/// Where along a segment, from -1 to 1, the point nearest to an offset from its middle lies.
float Along(Vec3 half, Vec3 offset) {
    const float square = SqrLength(half);
    return square > Tiny * Tiny ? Clamp(Dot(half, offset) / square, -1, 1) : 0;
}

// Takes s as on endless lines, then fits t to s and s again to t, as clamping one moves the best
// place of the other. Upright halves of length 1 whose centres are (1, 3, 0) apart give s = 0, t =
// -1, then s = 1, and the offset (-1, -1, 0).
Nearest OfSegments(const Convex& first, const Convex& second) {
    const Vec3 between = second.Center - first.Center;
    const float a = SqrLength(first.Half), b = Dot(first.Half, second.Half), c = SqrLength(second.Half);
    // Zero for parallel segments and for points, where s has no single answer and starts from the
    // middle.
    const float skew = a * c - b * b;
    float s =
        skew > Tiny * a * c ? Clamp((c * Dot(first.Half, between) - b * Dot(second.Half, between)) / skew, -1, 1) : 0;
    const float t = Along(second.Half, first.Half * s - between);
    s = Along(first.Half, between + second.Half * t);
    return {second.Center + second.Half * t, first.Half * s - between - second.Half * t};
}

/// Only for a point, or a segment along one of the box's axes, as an upright capsule is to anything that only yaws.
std::optional<Nearest> OfSegmentAndBox(const Convex& round, const Convex& box) {
    const Vec3 half = glm::abs(round.Half * box.Axes);
    // (0, 1, 0) gives 1 - 1 = 0 and passes; (0.6, 0.8, 0) gives 1.4 - 0.8 = 0.6 and is left to
    // Bullet.
    const float slant = half.x + half.y + half.z - std::max({half.x, half.y, half.z});
    if (slant > Tiny) return std::nullopt;
    const Vec3 middle = (round.Center - box.Center) * box.Axes;
    // Such a segment is a box without thickness, so the axes are solved one by one: from 2 to 4
    // against a half of 1.5 gives 2, 1.5 and an offset of 0.5.
    const Vec3 onSegment = glm::clamp(Vec3(), middle - half, middle + half);
    const Vec3 onBox = glm::clamp(onSegment, -box.Half, box.Half);
    return Nearest{box.Center + box.Axes * onBox, box.Axes * (onSegment - onBox)};
}

Nearest OfAnyCores(const Convex& first, const Convex& second) {
    const CoreShape firstCore(first), secondCore(second);
    const Vec3 between = second.Center - first.Center;
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&firstCore, btTransform::getIdentity(), &secondCore, ToBullet(between, Quat()),
                                   ToBullet(between), result)) {
        // Bullet finds no distance between overlapping cores; the zero offset passes that on.
        return {first.Center, Vec3()};
    }
    return {first.Center + FromBullet(result.witnesses[1]), FromBullet(result.witnesses[0] - result.witnesses[1])};
}

Nearest OfCores(const Convex& first, const Convex& second) {
    if (first.Kind == Kind::Round && second.Kind == Kind::Round) return OfSegments(first, second);
    if (first.Kind == Kind::Round && second.Kind == Kind::Box) {
        if (const auto nearest = OfSegmentAndBox(first, second)) return *nearest;
    }
    if (first.Kind == Kind::Box && second.Kind == Kind::Round) {
        if (const auto nearest = OfSegmentAndBox(second, first)) return nearest->Swapped();
    }
    return OfAnyCores(first, second);
}

bool IsUpright(const Convex& shape) {
    return shape.Kind == Kind::Round && shape.Half.x == 0 && shape.Half.z == 0;
}

}  // namespace

// Where the cores meet there is no direction between them: the normal is zero and the gap is minus
// both radii, however deep they lie. Spheres of radius 1 and 0.5 with centres 2 apart have a gap
// of 0.5.
Separation Separate(const Convex& first, const Convex& second) {
    const Nearest nearest = OfCores(first, second);
    const float distance = Length(nearest.Offset), radii = first.Radius + second.Radius;
    if (distance <= Tiny) return {-radii, Vec3(), nearest.Point};
    const Vec3 normal = nearest.Offset / distance;
    return {distance - radii, normal, nearest.Point + normal * second.Radius};
}

bool Touch(const Convex& first, const Convex& second) {
    const float reach = first.Radius + second.Radius + Tiny;
    // Nearly every standing pair is a character and a sight trigger.
    if (IsUpright(first) && IsUpright(second)) {
        Vec3 offset = first.Center - second.Center;
        // Centres 5 apart in height with halves of 1 and 1.5 leave 2.5; overlapping heights leave
        // 0.
        offset.y = std::max(std::abs(offset.y) - std::abs(first.Half.y) - std::abs(second.Half.y), 0.f);
        return SqrLength(offset) <= reach * reach;
    }
    if (first.Kind == Kind::Triangles) return Touch(second, first);
    if (second.Kind != Kind::Triangles) return SqrLength(OfCores(first, second).Offset) <= reach * reach;
    bool touches = false;
    second.ForEachPiece(first.BoundingBox(), [&](const Convex& piece) { touches = touches || Touch(first, piece); });
    return touches;
}

std::optional<Impact> Sweep(Convex moving, Vec3 direction, float distance, const Convex& still, float slack,
                            bool leaves) {
    // The gap is a convex function of the way travelled, so a step to where its tangent reaches 0 never overshoots.
    const Vec3 start = moving.Center;
    float travelled = 0;
    Vec3 normal = -direction;
    for (int step = 0; step < MaxSweepSteps; ++step) {
        moving.Center = start + direction * travelled;
        const Separation separation = Separate(moving, still);
        // With `leaves`, a start inside goes on to the normal below: a move outwards misses, while
        // one further in can hit at 0.
        if (step == 0 && separation.Gap <= 0 && !leaves) return Impact{0, start, -direction, true};
        // The cores have met, so there is no normal here and the previous step's stands in.
        if (step > 0 && separation.Normal == Vec3()) return Impact{travelled, separation.Point, normal};

        normal = separation.Normal;
        const float closing = -Dot(normal, direction);
        // Closing can only slow down, so a way too short at this rate misses: a gap of 1 closing
        // at 0.5 with 1.5 left shrinks by 0.75 at most. Slack is extra depth that the way must
        // reach.
        if (closing <= Tiny || separation.Gap + slack > closing * (distance - travelled)) return std::nullopt;
        if (separation.Gap < SweepTolerance) {
            const float rest = std::max(separation.Gap, 0.f) / closing;
            return Impact{travelled + rest, separation.Point + (direction + normal * closing) * rest, normal};
        }
        // Aims half the tolerance short of contact: a head-on gap of 1 leaves 0.0005, near enough
        // to finish while there is still a normal.
        travelled += (separation.Gap - SweepTolerance / 2) / closing;
    }
    return std::nullopt;
}

}  // namespace engine
