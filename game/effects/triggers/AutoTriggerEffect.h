#pragma once

#include "game/effects/triggers/TriggerEffect.h"

namespace game {

/// Applies effects on a timer, to its carrier and to its source. Without a warm-up the first time is at once.
class AutoTriggerEffect : public TriggerEffect {
public:
    static void Describe(engine::Type<AutoTriggerEffect>& type);
    void Validate(engine::Reader& reader) const override;

    bool UsesGivenDuration() const override { return false; }
    float GetActualDuration(GameCharacter&, GameCharacter*, EffectState*, float) override { return _duration; }

private:
    class State;
    std::unique_ptr<Watcher> MakeWatcher() const override;

    float _duration = engine::Infinity;
    float _warmUp = -1;
    float _interval = 5;
    EffectList _targetEffects;
    EffectList _sourceEffects;
};

}  // namespace game
