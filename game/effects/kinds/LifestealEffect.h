#pragma once

#include "game/effects/GenericEffect.h"

namespace game {

/// Heals the source of a hit that killed.
class LifestealEffect : public GenericEffect {
public:
    static void Describe(engine::Type<LifestealEffect>& type);

    bool IsInstant() const override { return true; }
    /// The hit points to heal.
    float GetActualIntensity(GameCharacter& target, GameCharacter* source, int damage, float intensity) override;
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;

private:
    /// The heal, as a share of the victim's maximum; and its cap, as a share of the source's.
    float _targetMaxHPRatio = 0;
    float _sourceMaxHPMaxRatio = 0;
};

}  // namespace game
