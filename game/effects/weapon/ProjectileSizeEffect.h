#pragma once

#include "game/effects/weapon/ProjectileApplyEffect.h"

namespace game {

/// The weapon's shots grow, and pierce more.
class ProjectileSizeEffect : public ProjectileApplyEffect {
public:
    static void Describe(engine::Type<ProjectileSizeEffect>& type);

private:
    void OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const override;

    float _sizePerLevel = 0;
    int _penetrationPerLevel = 0;
};

}  // namespace game
