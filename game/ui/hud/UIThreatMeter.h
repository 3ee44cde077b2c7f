/*
 * Declares a meter that is bound to one character at most and keeps the state and the modifier
 * count apart, so that neither overwrites the other.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/hud/ThreatState.h"

namespace engine {
class Animator;
}

namespace game {

class GameCharacter;
class GameCharacterFX;

/// The "?" or "!" above a monster that has noticed something.
class UIThreatMeter : public engine::Component {
public:
    static void Describe(engine::Type<UIThreatMeter>& type);
    void Validate(engine::Reader& reader) const override;

    /// Null unbinds.
    void SetCharacter(GameCharacter* gameCharacter);

    // Can become Safe without a call to SetState, as a redraw for a dead character resets it.
    ThreatState State() const { return _state; }
    void SetState(ThreatState state);
    /// Counts the effects that force the exclamation mark.
    int ModifierControl() const { return _modifierControl; }
    // Expects the new total, so one more effect means ModifierControl() + 1.
    void SetModifierControl(int count);
    /// Only stored.
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }

    void TestSafe() { SetState(ThreatState::Safe); }
    void TestAlerted() { SetState(ThreatState::Alerted); }
    void TestTargetting() { SetState(ThreatState::Targeting); }

private:
    void OnAfterFrame() override;
    // Unbinding ends the subscription, so the character does not call a destroyed meter.
    void OnDestroy() override { SetCharacter(nullptr); }
    void GameCharacterStateChanged();
    void UpdateDisplay();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Node> _questionMark, _exclamationMark;

    // SetCharacter sets both together, and OnAfterFrame moves the meter only while both are there.
    engine::Ref<GameCharacter> _gameCharacter;
    engine::Ref<GameCharacterFX> _gameCharacterFX;
    ThreatState _state = ThreatState::Safe;
    int _modifierControl = 0;
    float _value = 0;
};

}  // namespace game
