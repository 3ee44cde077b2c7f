#include "engine/physics/Physics.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/DebrisWorld.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {
namespace {

/// Stands for an endless cast.
constexpr float Farthest = 10000;
/// A cast box has its edges rounded by this much, which keeps the normals of its hits exact.
constexpr float BoxRounding = 0.02f;
/// So that a ray along the very top or bottom of a shape is not lost to rounding.
constexpr float RegionMargin = 1e-3f;

template <class Visit>
void ForEachCandidate(const Bounds& region, LayerMask mask, Triggers triggers, Visit&& visit) {
    if (!IsFinite(region.Min) || !IsFinite(region.Max)) return;
    for (const Proxy::RoleType role : {Proxy::Obstacle, Proxy::Mover, Proxy::Trigger}) {
        if (role == Proxy::Trigger && triggers == Triggers::Ignore) break;
        CollisionWorld::Instance().ForEach(mask, role, region, visit);
    }
}

/// Visits each collider in the way with its first impact.
template <class Visit>
void Cast(const Convex& shape, Vec3 direction, float distance, LayerMask mask, Triggers triggers, Visit&& visit) {
    direction = Normalized(direction);
    if (!(distance > 0) || !IsFinite(direction) || direction == Vec3()) return;
    distance = std::min(distance, Farthest);
    const Bounds start = shape.BoundingBox();
    const Vec3 way = direction * distance;
    const Bounds region{start.Min + glm::min(way, Vec3()) - RegionMargin,
                        start.Max + glm::max(way, Vec3()) + RegionMargin};
    ForEachCandidate(region, mask, triggers, [&](const Proxy& proxy) {
        std::optional<Impact> first;
        proxy.Shape.ForEachPiece(region, [&](const Convex& piece) {
            const auto impact = Sweep(shape, direction, distance, piece);
            if (impact && (!first || impact->Distance < first->Distance)) first = impact;
        });
        if (first) visit(CastHit{proxy.Owner, first->Distance, first->Point, first->Normal}, first->StartsInside);
    });
}

std::optional<CastHit> CastNearest(const Convex& shape, Vec3 direction, float distance, LayerMask mask,
                                   Triggers triggers) {
    std::optional<CastHit> nearest;
    Cast(shape, direction, distance, mask, triggers, [&](const CastHit& hit, bool startsInside) {
        if (!startsInside && (!nearest || hit.Distance < nearest->Distance)) nearest = hit;
    });
    return nearest;
}

int CastAll(const Convex& shape, Vec3 direction, float distance, LayerMask mask, std::span<CastHit> hits,
            Triggers triggers) {
    int count = 0;
    Cast(shape, direction, distance, mask, triggers, [&](const CastHit& hit, bool) {
        if (count < std::ssize(hits)) hits[count++] = hit;
    });
    return count;
}

int Overlap(const Convex& shape, LayerMask mask, std::span<Collider*> found, Triggers triggers) {
    int count = 0;
    ForEachCandidate(shape.BoundingBox(), mask, triggers, [&](const Proxy& proxy) {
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
    Convex box = Convex::Box(center, halfExtents, rotation);
    box.Radius = std::min({BoxRounding, box.Half.x, box.Half.y, box.Half.z});
    box.Half -= box.Radius;
    return CastAll(box, direction, distance, mask, hits, triggers);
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
