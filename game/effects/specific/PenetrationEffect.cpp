#include "game/effects/specific/PenetrationEffect.h"

#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/ProjectileBase.h"

namespace game {

void PenetrationEffect::Apply(GameCharacter& carrier, float deltaIntensity) {
    UpdateAttackProjectiles(carrier, [added = engine::ToInt(deltaIntensity)](ProjectileBase& projectile) {
        for (CharacterAreaHit* area : projectile.CharacterAreaHits()) area->SetPenetration(area->Penetration() + added);
    });
}

}  // namespace game
