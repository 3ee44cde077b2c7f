/*
 * Passes each call on to the part whose turn it is and moves on when a part starts to execute. It
 * learns of this through the source's step events, not from its own Execute, so a part started in
 * another way counts too. One start time serves as the beginning of the time-out in mid-chain and
 * of the cooldown when the index is back at zero.
 */
#include "game/characters/actions/ComboAction.h"

#include <algorithm>

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

void ComboAction::Describe(Type<ComboAction>& type) {
    type.Base<GameCharacterActionSlot>();
    type.Field("_allowInterruptCombo", &ComboAction::_allowInterruptCombo);
    type.Field("_timeOut", &ComboAction::_timeOut).Above(0);
    type.Field("_actions", &ComboAction::_actions).Required();
}

void ComboAction::Validate(Reader& reader) const {
    const GameCharacterStats* stats = GetComponentInParent<GameCharacterStats>();
    for (const GameCharacterAction* part : _actions) {
        if (!part) {
            reader.Error("a combo's part is empty");
        } else if (&part->GetNode().Root() != &GetNode().Root()) {
            // Parts must share the character's root node.
            reader.Error("a combo's part is in another file: make it a child of the character");
        } else if (stats && std::ranges::any_of(stats->Actions, [&](const auto& slot) { return slot == part; })) {
            reader.Error("a combo's part is also listed in Actions: list only the combo");
        }
    }
}

float ComboAction::DecisionWeight() const {
    // In mid-chain the weight is infinite and outranks any finite one, unless interrupting is
    // allowed.
    return _allowInterruptCombo || _index == 0 ? NextPart().DecisionWeight() : Infinity;
}

float ComboAction::CooldownTimeLeft() const {
    // NaN means ready, as in the base action.
    if (_index > 0) return NaN;
    const float timeLeft = _lastestExecutedActionActualCooldownDuration - (Time::Now() - _cooldownStartTime);
    return timeLeft > 0 ? timeLeft : NaN;
}

void ComboAction::SetSource(GameCharacter& source) {
    // Removing first also keeps a repeated call with the same source from subscribing twice.
    if (_source) _source->ActionStepChanged.Remove(this, &ComboAction::OnActionStepChanged);
    _source = source;
    for (const auto& part : _actions) part->SetSource(source);
    source.ActionStepChanged.Add(this, &ComboAction::OnActionStepChanged);
}

bool ComboAction::ContainsSubAction(const GameCharacterAction& action) const {
    return std::ranges::any_of(_actions, [&](const auto& part) { return part->ContainsSubAction(action); });
}

void ComboAction::DecreaseCooldown(float duration) {
    // In mid-chain there is no cooldown running that could be shortened.
    if (_index == 0) _lastestExecutedActionActualCooldownDuration -= duration;
}

void ComboAction::OnFrame() {
    // While a part runs the start time is infinity, so the difference is minus infinity and the
    // chain cannot time out.
    if (_index == 0 || !(Time::Now() - _cooldownStartTime > _timeOut)) return;
    _index = 0;
    // The cooldown of the last executed part begins now, not when that part ended.
    _cooldownStartTime = Time::Now();
}

void ComboAction::OnDestroy() {
    if (_source) _source->ActionStepChanged.Remove(this, &ComboAction::OnActionStepChanged);
}

void ComboAction::OnActionStepChanged(GameCharacter& character, GameCharacterAction& action, ActionStep previousStep) {
    // The event comes for all of the source's actions, so others are filtered out.
    if (!ContainsSubAction(action)) return;
    if (action.Step() == ActionStep::Executing) {
        // With three parts the index runs 0, 1, 2, 0.
        _index = (_index + 1) % _actions.size();
        // A cooldown of 10 with a reduction of 0.3 is stored as 7.
        _lastestExecutedActionActualCooldownDuration =
            action.CooldownDuration() * (1 - character.Stats().ActualCooldownReduction());
        _cooldownStartTime = Infinity;
    }
    if (previousStep == ActionStep::Recovering) _cooldownStartTime = Time::Now();
}

}  // namespace game
