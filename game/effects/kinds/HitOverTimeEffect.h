#pragma once

#include "game/characters/hits/HitElement.h"
#include "game/effects/GenericEffect.h"
#include "toolkit/pool/SimplePool.h"

namespace game {

/// Poison, burning or regeneration: a total dealt in ticks. Applications add their totals, and every tick is credited
/// to the first applier.
class HitOverTimeEffect : public GenericEffect {
public:
    HitOverTimeEffect();
    ~HitOverTimeEffect() override;

    static void Describe(engine::Type<HitOverTimeEffect>& type);
    void Validate(engine::Reader& reader) const override;

    float Intensity() const override { return -1; }
    float Duration() const override { return _duration; }
    bool KeepsState() const override { return true; }

    /// The total of one application.
    float GetActualIntensity(GameCharacter& target, GameCharacter* source, int damage, float intensity) override;
    float GetActualDuration(GameCharacter& target, GameCharacter* source, EffectState* state, float duration) override;
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;
    EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) override;

private:
    class State;

    int _hitValueBase = 0;
    float _hitValueAttackPowerRatio = 0;
    /// Of the damage of the hit that carried the effect.
    float _hitValueDamageRatio = 0;
    HitElement _hitElement = HitElement::Melee;
    float _tickInterval = 0;
    float _duration = 0;

    toolkit::SimplePool<State> _statePool;
};

}  // namespace game
