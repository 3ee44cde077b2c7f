/*
 * Watches the steps of the carrier's actions and applies effects to the carrier when a fitting
 * action enters or leaves execution. MakeWatcher creates a State, which listens to the carrier
 * from Start to Stop and reads its settings from the effect, so the effect must outlive it.
 */
#include "game/effects/triggers/ActionTriggerEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/actions/GameCharacterAction.h"

namespace game {

using namespace engine;

class ActionTriggerEffect::State : public Watcher {
public:
    explicit State(const ActionTriggerEffect& effect) : _effect(effect) {}

private:
    void Start() override { Carrier->ActionStepChanged.Add(this, &State::OnActionStepChanged); }
    void Stop() override { Carrier->ActionStepChanged.RemoveAll(this); }

    void OnActionStepChanged(GameCharacter& carrier, GameCharacterAction& action, ActionStep previousStep) {
        using enum ActionStep;
        // Both steps are compared, so only a direct change counts: PreExecuting to Executing, or
        // Executing to Recovering. An action that leaves execution for another step does not
        // trigger the late form.
        const bool isDue = _effect._triggerBeforeExecution ? previousStep == PreExecuting && action.Step() == Executing
                                                           : previousStep == Executing && action.Step() == Recovering;
        // One forbidden usage is enough to refuse the action, even if it has a required one too.
        if (Carrier != &carrier || !isDue || action.HasAnyUsages(_effect._requireNotUsage)) return;
        // A default ActionUsage means that no usage is required, so the test is skipped for it.
        if (_effect._requireUsage != ActionUsage() && !action.HasAnyUsages(_effect._requireUsage)) return;
        AddEffects(&carrier, _effect._sourceEffects, Source);
    }

    const ActionTriggerEffect& _effect;
};

void ActionTriggerEffect::Describe(Type<ActionTriggerEffect>& type) {
    using Self = ActionTriggerEffect;
    type.Base<GenericEffect>();
    type.Field("_duration", &Self::_duration);
    type.Field("_triggerCount", &Self::_triggerCount);
    type.Field("_maxTriggerCount", &Self::_maxTriggerCount);
    type.Field("_requireUsage", &Self::_requireUsage);
    type.Field("_requireNotUsage", &Self::_requireNotUsage);
    type.Field("_triggerBeforeExecution", &Self::_triggerBeforeExecution);
    type.Field("_sourceEffects", &Self::_sourceEffects).Required();
}

void ActionTriggerEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    ValidateEffects(_sourceEffects, "_sourceEffects", reader);
}

std::unique_ptr<TriggerEffect::Watcher> ActionTriggerEffect::MakeWatcher() const {
    return std::make_unique<State>(*this);
}

}  // namespace game
