#pragma once

#include "game/effects/weapon/ProjectileApplyEffect.h"

namespace game {

/// Directional shots bounce off one more wall for each unit of intensity, and may hit a character once more.
class BounceEffect : public ProjectileApplyEffect {
private:
    void OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const override;
};

}  // namespace game
