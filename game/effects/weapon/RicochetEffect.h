#pragma once

#include "game/effects/weapon/ProjectileApplyEffect.h"

namespace game {

/// After a hit the weapon's shots turn toward the next enemy, once for each unit of intensity.
class RicochetEffect : public ProjectileApplyEffect {
public:
    static void Describe(engine::Type<RicochetEffect>& type);

private:
    void OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const override;

    float _maxAngle = 45;
    float _maxDistance = 4;
    bool _multipleBouncesOnSameTarget = false;
};

}  // namespace game
