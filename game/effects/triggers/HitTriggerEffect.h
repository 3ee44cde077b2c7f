#pragma once

#include "game/characters/stats/StatsModifiers.h"
#include "game/effects/triggers/TriggerEffect.h"

namespace game {

/// Acts on every n-th hit that its carrier takes. It arms before that hit, and finishes after the first hit whose
/// result meets the requirements.
class HitTriggerEffect : public TriggerEffect {
public:
    static void Describe(engine::Type<HitTriggerEffect>& type);
    void Validate(engine::Reader& reader) const override;

    bool BeforeHit() const override { return true; }
    float Duration() const override { return _duration; }
    bool RemovesItself() const override { return _triggerCount > 0; }
    float GetActualDuration(GameCharacter&, GameCharacter*, EffectState*, float) override { return _duration; }

private:
    class State;
    std::unique_ptr<Watcher> MakeWatcher() const override;

    float _duration = 10;
    /// The triggers that one application grants, 0 for no limit; and the most that further applications add up to.
    int _triggerCount = 0;
    int _maxTriggerCount = 0;
    int _hitCount = 5;
    bool _hitCountSameSource = false;
    /// A longer pause between two hits starts the count anew.
    float _hitInterval = engine::Infinity;
    float _cooldown = 0;
    float _hpBelowPercent = 1;
    bool _requireBP = false;
    bool _requireBlock = false;
    bool _requireDodge = false;
    bool _requireBreakBarrier = false;
    /// For the carrier, and for whoever hit it.
    EffectList _hitTargetEffects;
    EffectList _hitSourceEffects;
    /// On the carrier while the trigger is armed.
    StatsModifiers _hitStatsModifiers;
};

}  // namespace game
