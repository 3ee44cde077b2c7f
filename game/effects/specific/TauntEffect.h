#pragma once

#include "game/characters/stats/StatsModifiers.h"
#include "game/effects/specific/SpecificEffect.h"
#include "toolkit/pool/SimplePool.h"

namespace game {

/// Forces its target to attack the source, for as long as it can target it. Another source takes the taunt over.
class TauntEffect : public SpecificEffect {
public:
    TauntEffect();
    ~TauntEffect() override;

    static void Describe(engine::Type<TauntEffect>& type);

    float Duration() const override { return _duration; }
    bool KeepsState() const override { return true; }
    bool RemovesItself() const override { return true; }

    float GetActualIntensity(GameCharacter& target, GameCharacter* source, int damage, float intensity) override;
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;
    EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) override;

private:
    class State;

    float _duration = 0;
    StatsModifiers _statsModifiers{.Controlled = true};

    toolkit::SimplePool<State> _statePool;
};

}  // namespace game
