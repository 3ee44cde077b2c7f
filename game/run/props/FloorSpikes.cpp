/*
 * Runs a spike trap as a routine that follows a curve over time. The trigger callbacks keep a list
 * of the characters standing on it, and OnFrame starts a raise when none is running and the trap
 * is automatic or the list is not empty. Raise moves the spikes and switches the area hit on and
 * off by the time elapsed.
 */
#include "game/run/props/FloorSpikes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/hits/CharacterAreaHit.h"

namespace game {

using namespace engine;

void FloorSpikes::Describe(Type<FloorSpikes>& type) {
    type.Field("_spikes", &FloorSpikes::_spikes).Required();
    type.Field("_positionCurve", &FloorSpikes::_positionCurve);
    type.Field("_area", &FloorSpikes::_area);
    type.Field("_areaActivationDelay", &FloorSpikes::_areaActivationDelay).AtLeast(0);
    type.Field("_areaHitDuration", &FloorSpikes::_areaHitDuration).AtLeast(0);
    type.Field("_automatic", &FloorSpikes::_automatic);
    type.Field("_offset", &FloorSpikes::_offset).AtLeast(0);
    type.Field("_sound", &FloorSpikes::_sound);
}

void FloorSpikes::OnCreate() {
    // Noted before the first raise, because each raise adds the curve's height to it and Height
    // measures from it.
    _startPosition = _spikes->LocalPosition();
    if (_automatic) TryRaise(_offset);
    if (!_area) Log::Warning("Spikes are missing a CharacterAreaHit component");
    SetHitting(false);
}

void FloorSpikes::OnFrame() {
    // Whoever dies or is removed on the trap sends no exit.
    std::erase_if(_characters, [](GameCharacter* character) {
        return !character || !character->IsActiveAndEnabled() || !character->IsAlive();
    });
    if (!_activated && (_automatic || !_characters.empty())) TryRaise(0);
}

void FloorSpikes::TryRaise(float offset) {
    if (_positionCurve.Keys().size() < 2) {
        return Log::Warning("Spikes will not raise because the animation curve has less than 2 points.");
    }
    StartRoutine(Raise(offset));
}

Routine FloorSpikes::Raise(float offset) {
    _activated = true;
    // Dating the start back makes the clock agree with the offset: begun at 10 with an offset of
    // 0.5, the start is 9.5, and a frame at 10.1 reads the curve at 0.6.
    const float start = Time::Now() - offset;
    bool hasHit = false;
    for (float time = offset; time < _positionCurve.EndTime(); time = Time::Now() - start) {
        // Happens once a raise, so the sound plays once and the area is not switched on again
        // after its time. With a delay of 0.3 and a duration of 0.2, it hits from 0.3 to 0.5.
        if (time >= _areaActivationDelay && !std::exchange(hasHit, true)) SetHitting(true);
        if (time >= _areaActivationDelay + _areaHitDuration) SetHitting(false);
        _spikes->SetLocalPosition(_startPosition + Up * _positionCurve.Evaluate(time));
        co_await NextFrame();
    }
    // The curve can end before the hit time does, so the area is switched off here as well.
    // Clearing the flag last lets OnFrame start the next raise.
    SetHitting(false);
    _spikes->SetLocalPosition(_startPosition);
    _activated = false;
}

void FloorSpikes::SetHitting(bool hitting) {
    if (_area) _area->SetEnabled(hitting);
    if (hitting && _sound) _sound->Play();
}

void FloorSpikes::OnTriggerEnter(Collider& other) {
    auto* character = other.GetComponent<GameCharacter>();
    if (_automatic || !character || character->Stats().IsFlying()) return;
    // Listed once however many of its colliders enter, so a single exit removes the character.
    if (!std::ranges::count(_characters, Ref(character))) _characters.emplace_back(character);
}

void FloorSpikes::OnTriggerExit(Collider& other) {
    // No test for flying here, so a character that took off after entering is still removed.
    if (auto* character = other.GetComponent<GameCharacter>()) std::erase(_characters, Ref(character));
}

}  // namespace game
