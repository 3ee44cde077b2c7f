#pragma once

#include "game/effects/kinds/EffectLists.h"
#include "game/effects/weapon/ProjectileApplyEffect.h"

namespace game {

/// The weapon's shots carry further effects, and show it with a further visual.
class OnAttackHitEffect : public ProjectileApplyEffect {
public:
    static void Describe(engine::Type<OnAttackHitEffect>& type);
    void Validate(engine::Reader& reader) const override;

    float Intensity() const override { return 1; }

private:
    void OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const override;

    EffectList _effects;
    engine::Ref<engine::Node> _additionalFX;
};

}  // namespace game
