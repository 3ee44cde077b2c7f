#pragma once

#include "game/effects/specific/SpecificEffect.h"

namespace game {

/// The base of the run bonuses that make one change and never take it back.
class PermanentEffect : public SpecificEffect {
public:
    /// For a bonus with levels, the intensity is the difference between two of them.
    float Intensity() const override { return -1; }
    float Duration() const final { return engine::Infinity; }
    bool IsCancellable() const final { return false; }

    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter*, EffectState*, float deltaIntensity, engine::Vec3,
                               engine::Vec3, bool) final {
        Apply(target, deltaIntensity);
        return nullptr;
    }

protected:
    virtual void Apply(GameCharacter& carrier, float deltaIntensity) = 0;
};

}  // namespace game
