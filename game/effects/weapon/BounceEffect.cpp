/*
 * Raises a directional shot's bounce limit and the hits per character of its areas by the rounded
 * change in intensity.
 */
#include "game/effects/weapon/BounceEffect.h"

#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/DirectionalProjectile.h"

namespace game {

using namespace engine;

void BounceEffect::OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const {
    auto* shot = As<DirectionalProjectile>(&projectile);
    if (!shot) return;
    // A change of 1.6 adds 2, and a negative change takes away again.
    const int added = RoundToInt(deltaIntensity);
    shot->SetMaxBounceCount(shot->MaxBounceCount() + added);
    for (CharacterAreaHit* area : shot->CharacterAreaHits())
        area->SetMaxHitPerCharacter(area->MaxHitPerCharacter() + added);
}

}  // namespace game
