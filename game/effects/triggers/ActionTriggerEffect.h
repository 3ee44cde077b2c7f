#pragma once

#include "game/characters/actions/ActionEnums.h"
#include "game/effects/triggers/TriggerEffect.h"

namespace game {

/// Applies effects to its carrier each time one of the carrier's actions starts or finishes executing.
class ActionTriggerEffect : public TriggerEffect {
public:
    static void Describe(engine::Type<ActionTriggerEffect>& type);
    void Validate(engine::Reader& reader) const override;

    float Duration() const override { return _duration; }

private:
    class State;
    std::unique_ptr<Watcher> MakeWatcher() const override;

    float _duration = 10;
    /// Carried, never read: it triggers for as long as it lasts.
    int _triggerCount = 0;
    int _maxTriggerCount = 0;
    /// The action must have one of the first usages, if any are given, and none of the second.
    ActionUsage _requireUsage{};
    ActionUsage _requireNotUsage{};
    bool _triggerBeforeExecution = false;
    EffectList _sourceEffects;
};

}  // namespace game
