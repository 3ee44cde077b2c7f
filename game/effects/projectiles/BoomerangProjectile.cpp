/*
 * Sends a projectile straight out and then brings it back to a source that may be moving. The
 * outward loop ends at the turning distance or outside the map, and the homeward loop aims afresh
 * at the source each frame. The routine ends on arrival, or as soon as the source is gone or dead.
 */
#include "game/effects/projectiles/BoomerangProjectile.h"

#include "game/characters/GameCharacter.h"
#include "game/run/map/Map.h"

namespace game {

using namespace engine;

namespace {
constexpr float ArrivalDistance = 0.1f;
}

void BoomerangProjectile::Describe(Type<BoomerangProjectile>& type) {
    type.Base<GenericProjectile>();
    type.Field("DistanceReturn", &BoomerangProjectile::DistanceReturn).Above(0);
    type.Field("InitialSpeed", &BoomerangProjectile::InitialSpeed).Above(0);
}

bool BoomerangProjectile::OnInitialize() {
    if (!GenericProjectile::OnInitialize()) return false;
    AdvanceBySourceRadius();
    return true;
}

Routine BoomerangProjectile::MoveCoroutine() {
    Node& node = GetNode();
    const Vec3 start = node.LocalPosition();
    for (bool isReturning = false; !isReturning;) {
        // With DistanceReturn 5 it turns once it is more than 4.9 from where the flight began.
        isReturning = Distance(start, node.LocalPosition()) > DistanceReturn - ArrivalDistance;
        if (!isReturning) {
            Advance(InitialSpeed * Time::Delta());
            isReturning = !Map::Instance().IsWithinPlondra(node.LocalPosition());
        }
        co_await NextFrame();
    }
    while (Source() && Source()->IsAlive()) {
        const Vec3 toSource = Source()->PositionCenter() - node.LocalPosition();
        node.SetForward(toSource);
        // The cap lets the last step land on the source instead of overshooting it.
        Advance(std::min(InitialSpeed * Time::Delta(), Length(toSource)));
        // Tested after the step: by the next frame a running source is a step away again.
        if (Distance(Source()->PositionCenter(), node.LocalPosition()) < ArrivalDistance) co_return;
        co_await NextFrame();
    }
}

}  // namespace game
