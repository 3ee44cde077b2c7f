/*
 * Chooses between no mark, "?" and "!" from the threat state and the count of modifiers. The
 * setters redraw only when the choice can change, and UpdateDisplay then switches the marks and
 * drives the animator. A bound character gives the position each frame, and its death resets the
 * state and disables the component.
 */
#include "game/ui/hud/UIThreatMeter.h"

#include "engine/animation/Animator.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"

namespace game {

using namespace engine;

namespace {

constexpr int IsHidden = StringToHash("IsHidden"), Replay = StringToHash("Replay");
constexpr float HeightAboveBar = 0.4f;

}  // namespace

void UIThreatMeter::Describe(Type<UIThreatMeter>& type) {
    type.Field("_animator", &UIThreatMeter::_animator).Required();
    type.Field("_questionMark", &UIThreatMeter::_questionMark).Required();
    type.Field("_exclamationMark", &UIThreatMeter::_exclamationMark).Required();
    type.Method("TestSafe", &UIThreatMeter::TestSafe);
    type.Method("TestAlerted", &UIThreatMeter::TestAlerted);
    type.Method("TestTargetting", &UIThreatMeter::TestTargetting);
}

void UIThreatMeter::Validate(Reader& reader) const {
    if (_animator) _animator->Require(reader, {}, {"IsHidden", "Replay"});
}

void UIThreatMeter::SetCharacter(GameCharacter* gameCharacter) {
    if (_gameCharacter == gameCharacter) return;
    if (_gameCharacter) _gameCharacter->StateChanged.RemoveAll(this);
    _gameCharacter = gameCharacter;
    _gameCharacterFX = GameCharacterFX::From(gameCharacter);
    if (gameCharacter) gameCharacter->StateChanged.Add(this, &UIThreatMeter::GameCharacterStateChanged);
}

void UIThreatMeter::SetState(ThreatState state) {
    // While a modifier forces the exclamation mark the state is only stored, and
    // SetModifierControl brings it to the screen when the count returns to 0.
    if (std::exchange(_state, state) != state && _modifierControl == 0) UpdateDisplay();
}

void UIThreatMeter::SetModifierControl(int count) {
    const int previous = std::exchange(_modifierControl, count);
    // Under Targeting the "!" stays when the last modifier goes, so nothing is replayed. Under
    // Alerted the same step turns "!" into "?".
    if ((previous == 0 && count > 0) || (previous > 0 && count == 0 && _state != ThreatState::Targeting))
        UpdateDisplay();
}

void UIThreatMeter::UpdateDisplay() {
    if (_gameCharacter && !_gameCharacter->IsAlive()) _state = ThreatState::Safe;
    const bool exclaims = _state == ThreatState::Targeting || _modifierControl > 0;
    const bool shows = exclaims || _state == ThreatState::Alerted;
    // When hiding, the marks stay as they are, so the animator still has the last one to hide.
    if (shows) {
        _questionMark->SetActive(!exclaims);
        _exclamationMark->SetActive(exclaims);
    }
    if (!GetNode().IsActiveInHierarchy()) return;
    _animator->SetBool(IsHidden, !shows);
    // Needed for a change from "?" to "!", where IsHidden stays false and would start nothing.
    if (shows) _animator->SetTrigger(Replay);
}

void UIThreatMeter::OnAfterFrame() {
    if (!_gameCharacter || !_gameCharacterFX) return;
    // With a UIHeight of 2 the mark sits 2.4 above the character's centre.
    GetNode().SetLocalPosition(_gameCharacter->PositionCenter() + Up * (_gameCharacterFX->UIHeight() + HeightAboveBar));
}

void UIThreatMeter::GameCharacterStateChanged() {
    if (!_gameCharacter->IsAlive()) SetState(ThreatState::Safe);
    // The subscription outlasts the disabling, so a character that lives again enables the meter.
    SetEnabled(_gameCharacter->IsAlive());
}

}  // namespace game
