/*
 * Ties a pooled sprite to one character at a time and moves it after each frame. `SetCharacter`
 * sizes the sprite and takes the current altitude as it is, so the reflection starts at the
 * character's own height. `OnAfterFrame` then smooths that altitude, and the one smoothed value
 * drives both the offset and the fade. Visibility changes with the character's detection event,
 * and disabling the node unbinds.
 */
#include "game/ui/fx/WaterReflectionFX.h"

#include "engine/render/SpriteRenderer.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"

namespace game {

using namespace engine;

namespace {
constexpr float MinRadius = 0.5f;
constexpr float Enlargement = 1.4f;
constexpr float Thickness = 1.12f;
constexpr float FadePerAltitude = 0.5f;
constexpr float AltitudeSmoothTime = 0.1f;
constexpr float SettledAltitude = 0.001f;
}  // namespace

void WaterReflectionFX::Describe(Type<WaterReflectionFX>& type) {
    type.Field("_spriteRenderer", &WaterReflectionFX::_spriteRenderer).Required();
}

void WaterReflectionFX::SetCharacter(GameCharacter* character) {
    if (_gameCharacter == character) return;
    if (_gameCharacter) _gameCharacter->DetectionChanged.Remove(this, &WaterReflectionFX::UpdateVisibility);
    _gameCharacter = character;
    _gameCharacterFX = GameCharacterFX::From(character);
    if (!character) return;

    // The enlargement counts twice: a radius of 0.3 is raised to 0.5 and gives a width of 0.5 *
    // 1.4 * 1.4 = 0.98.
    const float width = std::max(_gameCharacterFX->FXRadius(), MinRadius) * Enlargement * Enlargement;
    _spriteRenderer->GetNode().SetLocalScale({width, Thickness, _gameCharacterFX->Height() * Enlargement});
    character->DetectionChanged.Add(this, &WaterReflectionFX::UpdateVisibility);
    _altitude = _gameCharacterFX->ActualAltitude();
    UpdateAlpha();
    UpdateVisibility();
    GetNode().SetActive(true);
}

void WaterReflectionFX::OnAfterFrame() {
    if (!_gameCharacter || !_gameCharacterFX) return;
    const float altitude = _gameCharacterFX->ActualAltitude();
    _altitude = SmoothDamp(_altitude, altitude, _smoothAltitudeVelocity, AltitudeSmoothTime, Infinity, Time::Delta());
    if (std::abs(_altitude - altitude) > SettledAltitude) UpdateAlpha();
    GetNode().SetPosition(_gameCharacter->PositionCenter() - Forward * _altitude);
}

// Altitude 1 gives half opacity, and from 2 up the reflection is invisible.
void WaterReflectionFX::UpdateAlpha() {
    _spriteRenderer->SetAlpha(Clamp01(1 - _altitude * FadePerAltitude));
}

void WaterReflectionFX::UpdateVisibility() {
    if (_gameCharacter) _spriteRenderer->SetEnabled(_gameCharacter->IsSeenByPlayer());
}

}  // namespace game
