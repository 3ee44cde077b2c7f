#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Where a cast met a collider. Good for the call in progress: keep a `Ref` for anything longer.
struct CastHit {
    engine::Collider* Collider = nullptr;
    /// How far the cast travelled.
    float Distance = 0;
    /// On the collider's surface, and pointing out of it. A cast that starts inside reports its origin and the
    /// reverse of its direction.
    Vec3 Point, Normal;
};

/// Whether a query also finds triggers.
enum class Triggers { Include, Ignore };

/// Questions to the enabled colliders. They see transforms set this frame, and allocate nothing.
///
/// A direction need not be normalised; a zero one, a distance of 0 or less, or anything that is not a number misses.
/// A ray or a single cast answers the nearest hit and ignores shapes that it starts inside; an all-hits cast reports
/// those at distance 0. Buffers are filled in a stable order (not by distance) until full, and the count is answered.
class Physics {
public:
    static std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask,
                                          Triggers triggers = Triggers::Include);
    static std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask,
                                             Triggers triggers = Triggers::Include);
    static std::optional<CastHit> CapsuleCast(Vec3 start, Vec3 end, float radius, Vec3 direction, float distance,
                                              LayerMask mask, Triggers triggers = Triggers::Include);

    static int SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask,
                             std::span<CastHit> hits, Triggers triggers = Triggers::Include);
    static int BoxCastAll(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance, LayerMask mask,
                          std::span<CastHit> hits, Triggers triggers = Triggers::Include);

    static int OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> found,
                             Triggers triggers = Triggers::Include);
    /// `start` and `end` are the centres of the two round ends.
    static int OverlapCapsule(Vec3 start, Vec3 end, float radius, LayerMask mask, std::span<Collider*> found,
                              Triggers triggers = Triggers::Include);
    static int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask, std::span<Collider*> found,
                          Triggers triggers = Triggers::Include);
    /// Whether the sphere overlaps anything.
    static bool CheckSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers = Triggers::Include);

    /// The layers that block a mover on this layer, or meet a trigger on it: content/project/physics.json.
    static LayerMask LayersThatMeet(int layer);

    /// For the frame loop: each physics step finds and delivers the contacts, and the debris moves once a frame.
    static void Step();
    static void MoveDebris(float seconds);
};

}  // namespace engine
