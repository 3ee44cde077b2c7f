#pragma once

#include "game/effects/weapon/ProjectileApplyEffect.h"

namespace game {

/// The weapon fires two weaker shots side by side. It has one level.
class DoubleShotEffect : public ProjectileApplyEffect {
public:
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;

private:
    void OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const override;
};

}  // namespace game
