#pragma once

#include "game/effects/triggers/TriggerEffect.h"

namespace game {

/// Acts when its carrier is about to be killed, and may cancel the kill. It goes with its last trigger.
class PreKillTriggerEffect : public TriggerEffect {
public:
    static void Describe(engine::Type<PreKillTriggerEffect>& type);
    void Validate(engine::Reader& reader) const override;

    float Duration() const override { return _duration; }
    bool RemovesItself() const override { return true; }
    float GetActualDuration(GameCharacter&, GameCharacter*, EffectState*, float) override { return _duration; }

private:
    class State;
    std::unique_ptr<Watcher> MakeWatcher() const override;

    float _duration = 10;
    int _maxTrigger = 1;
    bool _cancelKill = false;
    /// For the carrier, and for its killer.
    EffectList _hitTargetEffects;
    EffectList _hitSourceEffects;
};

}  // namespace game
