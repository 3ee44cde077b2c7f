/*
 * Moves the debris under the `GameFX` node, switches it on and turns it away from the blast, then
 * returns it to the pool when its time is up.
 */
#include "game/ui/fx/ParticleShardsExplosionFX.h"

#include "game/ui/fx/GameFX.h"

namespace game {

using namespace engine;

namespace {
constexpr float Lifetime = 4;
}

void ParticleShardsExplosionFX::PlayExplosion(Vec3 explosionPosition) {
    Node& node = GetNode();
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    node.SetParent(&GameFX::Instance().GetNode());
    node.SetActive(true);
    StartRoutine(Explode(explosionPosition));
}

Routine ParticleShardsExplosionFX::Explode(Vec3 explosionPosition) {
    const Vec3 away = GetNode().Position() - explosionPosition;
    // Dropping the height keeps the debris level: an offset of (2, 1, 0) makes it face (2, 0, 0).
    GetNode().SetForward({away.x, 0, away.z});
    co_await Seconds(Lifetime);
    Unspawn();
}

}  // namespace game
