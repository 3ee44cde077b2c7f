/*
 * Lowers the start delay per index on the weapon's projectile through UpdateAttackProjectiles.
 */
#include "game/effects/specific/BurstSpeedEffect.h"

#include "game/effects/projectiles/ProjectileBase.h"

namespace game {

void BurstSpeedEffect::Describe(engine::Type<BurstSpeedEffect>& type) {
    type.Base<Effect>();
    type.Field("_delayReductionPerLevel", &BurstSpeedEffect::_delayReductionPerLevel).Above(0);
}

void BurstSpeedEffect::Apply(GameCharacter& carrier, float deltaIntensity) {
    // The reduction is worked out once and captured by value: 0.02 per level and a delta of 2 turn
    // a delay of 0.1 into 0.06.
    UpdateAttackProjectiles(carrier,
                            [reduction = _delayReductionPerLevel * deltaIntensity](ProjectileBase& projectile) {
                                projectile.SetStartDelayPerIndex(projectile.StartDelayPerIndex() - reduction);
                            });
}

}  // namespace game
