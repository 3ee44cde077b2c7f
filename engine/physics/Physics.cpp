/*
 * Answers rays, casts and overlap tests against the colliders of CollisionWorld. The public
 * queries build a Convex and end in CastNearest or CastAll, which share Cast, or in Overlap.
 * Candidates come from ForEachCandidate by bounds and mask, and are then tested exactly with Sweep
 * or Touch. Results go into an optional or the caller's buffer, and nothing is kept between calls.
 * Step and MoveDebris hand the frame loop's calls on to the two worlds.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/DebrisWorld.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {
namespace {

/// Stands for an endless cast.
constexpr float Farthest = 10000;
/// How far off a surface its normal is read at a hit.
constexpr float NormalLift = 0.02f;
/// So that a ray along the very top or bottom of a shape is not lost to rounding.
constexpr float RegionMargin = 1e-3f;

// Walks obstacles, then movers, then triggers, which come last so that ignoring them can end the
// loop. A region with an infinite or NaN bound finds nothing.
template <class Visit>
void ForEachCandidate(const Bounds& region, LayerMask mask, Triggers triggers, Visit&& visit) {
    if (!IsFinite(region.Min) || !IsFinite(region.Max)) return;
    for (const Proxy::RoleType role : {Proxy::Obstacle, Proxy::Mover, Proxy::Trigger}) {
        if (role == Proxy::Trigger && triggers == Triggers::Ignore) break;
        CollisionWorld::Instance().ForEach(mask, role, region, visit);
    }
}

/// A sharp shape meets a surface where the nearest points of the two nearly coincide, so the way between them is a poor
/// normal there. From a point a little off the surface the way back to it is exact, and stays so at an edge or a round.
Vec3 SurfaceNormal(const Convex& surface, const Impact& impact) {
    const Vec3 off = impact.Point + impact.Normal * NormalLift;
    // A sphere of radius 0 is a point. Should it touch the surface after all, the normal is zero
    // and the impact's own is used.
    const Vec3 normal = Separate(Convex::Sphere(off, 0), surface).Normal;
    return normal == Vec3() ? impact.Normal : normal;
}

/// Visits each collider in the way with its first impact.
template <class Visit>
void Cast(const Convex& shape, Vec3 direction, float distance, LayerMask mask, Triggers triggers, Visit&& visit) {
    // Normalised first, so that distances along it are true lengths. The negated test below also
    // turns away a distance that is NaN.
    direction = Normalized(direction);
    if (!(distance > 0) || !IsFinite(direction) || direction == Vec3()) return;
    distance = std::min(distance, Farthest);
    const Bounds start = shape.BoundingBox();
    const Vec3 way = direction * distance;
    // Covers the start and the end together: a shape from 0 to 1 moving by -5 spans -5 to 1, plus
    // the margin.
    const Bounds region{start.Min + glm::min(way, Vec3()) - RegionMargin,
                        start.Max + glm::max(way, Vec3()) + RegionMargin};
    ForEachCandidate(region, mask, triggers, [&](const Proxy& proxy) {
        std::optional<Impact> first;
        Convex surface;
        // A collider of several pieces answers with its nearest hit; on a tie the earlier piece
        // stays. That piece is kept because the normal is read from it alone, not from its
        // neighbours.
        proxy.Shape.ForEachPiece(region, [&](const Convex& piece) {
            const auto impact = Sweep(shape, direction, distance, piece);
            if (!impact || (first && impact->Distance >= first->Distance)) return;
            first = impact;
            surface = piece;
        });
        if (!first) return;
        // A cast from inside has no surface point to read, so it keeps the reversed direction that
        // Sweep gave it.
        if (!first->StartsInside) first->Normal = SurfaceNormal(surface, *first);
        visit(CastHit{proxy.Owner, first->Distance, first->Point, first->Normal}, first->StartsInside);
    });
}

std::optional<CastHit> CastNearest(const Convex& shape, Vec3 direction, float distance, LayerMask mask,
                                   Triggers triggers) {
    std::optional<CastHit> nearest;
    Cast(shape, direction, distance, mask, triggers, [&](const CastHit& hit, bool startsInside) {
        // Equal distances keep the hit found first.
        if (!startsInside && (!nearest || hit.Distance < nearest->Distance)) nearest = hit;
    });
    return nearest;
}

int CastAll(const Convex& shape, Vec3 direction, float distance, LayerMask mask, std::span<CastHit> hits,
            Triggers triggers) {
    int count = 0;
    Cast(shape, direction, distance, mask, triggers, [&](const CastHit& hit, bool) {
        // Once the buffer is full, further hits are dropped, so the count stays within its size
        // and an empty buffer gives 0.
        if (count < std::ssize(hits)) hits[count++] = hit;
    });
    return count;
}

int Overlap(const Convex& shape, LayerMask mask, std::span<Collider*> found, Triggers triggers) {
    int count = 0;
    ForEachCandidate(shape.BoundingBox(), mask, triggers, [&](const Proxy& proxy) {
        // The count is tested first, which spares the exact test once the buffer is full.
        if (count < std::ssize(found) && Touch(shape, proxy.Shape)) found[count++] = proxy.Owner;
    });
    return count;
}

}  // namespace

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask,
                                        Triggers triggers) {
    return SphereCast(origin, 0, direction, distance, mask, triggers);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask,
                                           Triggers triggers) {
    // A capsule whose ends coincide is a sphere, and one of radius 0 is a ray's point, so the
    // three single casts share one path.
    return CapsuleCast(origin, origin, radius, direction, distance, mask, triggers);
}

std::optional<CastHit> Physics::CapsuleCast(Vec3 start, Vec3 end, float radius, Vec3 direction, float distance,
                                            LayerMask mask, Triggers triggers) {
    return CastNearest(Convex::Capsule(start, end, radius), direction, distance, mask, triggers);
}

int Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask,
                           std::span<CastHit> hits, Triggers triggers) {
    return CastAll(Convex::Sphere(origin, radius), direction, distance, mask, hits, triggers);
}

int Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance, LayerMask mask,
                        std::span<CastHit> hits, Triggers triggers) {
    return CastAll(Convex::Box(center, halfExtents, rotation), direction, distance, mask, hits, triggers);
}

int Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> found, Triggers triggers) {
    return OverlapCapsule(center, center, radius, mask, found, triggers);
}

int Physics::OverlapCapsule(Vec3 start, Vec3 end, float radius, LayerMask mask, std::span<Collider*> found,
                            Triggers triggers) {
    return Overlap(Convex::Capsule(start, end, radius), mask, found, triggers);
}

int Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask, std::span<Collider*> found,
                        Triggers triggers) {
    return Overlap(Convex::Box(center, halfExtents, rotation), mask, found, triggers);
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    Collider* found = nullptr;
    // One place in the buffer is enough, as a single overlap settles the answer.
    return OverlapSphere(center, radius, mask, {&found, 1}, triggers) > 0;
}

LayerMask Physics::LayersThatMeet(int layer) {
    return PhysicsSettings::Current().LayersThatMeet(layer);
}

void Physics::Step() {
    CollisionWorld::Instance().Step();
}

void Physics::MoveDebris(float seconds) {
    DebrisWorld::Instance().Advance(seconds);
}

}  // namespace engine
