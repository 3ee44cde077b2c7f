#pragma once

#include "game/characters/stats/StatsModifiers.h"
#include "game/effects/Effect.h"

namespace game {

/// The end of a lasting summon: it is harmless and untouchable for half a second, then leaves without being killed.
class UnsummonEffect : public Effect {
public:
    static void Describe(engine::Type<UnsummonEffect>& type);

    bool RemovesItself() const override { return true; }
    bool UsesGivenDuration() const override { return false; }
    float GetActualDuration(GameCharacter&, GameCharacter*, EffectState*, float) override { return 0.5f; }
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;
    EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) override;

private:
    StatsModifiers _statsModifiers{.Disarm = true, .Invulnerability = true, .Immortality = true};
};

}  // namespace game
