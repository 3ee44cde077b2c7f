#pragma once

#include <vector>

#include "game/characters/actions/GameCharacterAction.h"

namespace game {

/// A slot that runs its actions in turn, one for each execution, with one cooldown for the whole chain.
/// Mid-chain it reads as ready; when the next part does not start in time, the chain starts over.
class ComboAction : public GameCharacterActionSlot {
public:
    static void Describe(engine::Type<ComboAction>& type);

    float DecisionWeight() const override;
    /// Names the next part as soon as the last one executes.
    GameCharacterAction& Current() override { return NextPart(); }
    float CurrentCastTime() const override { return NextPart().CurrentCastTime(); }
    float CooldownTimeLeft() const override;
    void SetSource(GameCharacter& source) override;
    bool ContainsSubAction(const GameCharacterAction& action) const override;
    void DelayCast(float duration) override { NextPart().DelayCast(duration); }
    void DecreaseCooldown(float duration) override;
    GameCharacterAction& Execute(GameCharacter& target) override { return NextPart().Execute(target); }
    GameCharacterAction& Execute(engine::Vec3 position) override { return NextPart().Execute(position); }

    void Validate(engine::Reader& reader) const override;

private:
    void OnFrame() override;
    void OnDestroy() override;

    GameCharacterAction& NextPart() const { return *_actions.at(_index); }
    void OnActionStepChanged(GameCharacter& character, GameCharacterAction& action, ActionStep previousStep);

    bool _allowInterruptCombo = false;
    float _timeOut = 4;
    std::vector<engine::Ref<GameCharacterAction>> _actions;

    std::size_t _index = 0;
    engine::Ref<GameCharacter> _source;
    /// When the cooldown or the time-out began; infinity while a part executes or recovers.
    float _cooldownStartTime = -engine::Infinity;
    float _lastestExecutedActionActualCooldownDuration = 0;
};

}  // namespace game
