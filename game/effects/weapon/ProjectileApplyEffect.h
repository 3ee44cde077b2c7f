#pragma once

#include "game/effects/specific/SpecificEffect.h"

namespace game {

/// The base of the run bonuses that change the shots of the carrier's weapon for good: those in flight, those waiting
/// in the pool, and the template that later ones are copied from.
class ProjectileApplyEffect : public SpecificEffect {
public:
    float Intensity() const override { return -1; }
    bool IsInstant() const override { return true; }
    float Duration() const override { return engine::Infinity; }
    bool IsCancellable() const override { return false; }

    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter*, EffectState*, float deltaIntensity, engine::Vec3,
                               engine::Vec3, bool) override {
        UpdateAttackProjectiles(target,
                                [&](ProjectileBase& projectile) { OnProjectileApply(projectile, deltaIntensity); });
        return nullptr;
    }

protected:
    virtual void OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const = 0;
};

}  // namespace game
