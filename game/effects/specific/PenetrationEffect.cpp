#include "game/effects/specific/PenetrationEffect.h"

#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/ProjectileBase.h"

namespace game {

void PenetrationEffect::Apply(GameCharacter& carrier, float deltaIntensity) {
    const int added = engine::ToInt(deltaIntensity);
    // Below a whole one nothing changes, so the attack need not get a projectile of its own.
    if (added == 0) return;
    UpdateAttackProjectiles(carrier, [added](ProjectileBase& projectile) {
        for (CharacterAreaHit* area : projectile.CharacterAreaHits()) area->SetPenetration(area->Penetration() + added);
    });
}

}  // namespace game
