/*
 * Decides when a character without hit points dies and who gets the kill, then carries the death
 * out. `CheckDeath` either enters `Dying` or starts a short countdown that `UpdatePreDeath` runs
 * down. `UpdateDyingState` then lets handlers cancel, announces the kill and unregisters the
 * character. `_isDeathPending` ties these steps together and keeps a death from being carried out
 * twice.
 */
#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"

namespace game {

using namespace engine;

namespace {

/// A death that is carried out later than this after the last hit has no killer.
constexpr float KillerTimeSpan = 0.1f;

}  // namespace

void GameCharacter::CheckDeath() {
    if (!ShouldBeDead() || _state == GameCharacterState::Dying) return;
    _isDeathPending = true;

    const bool inGrace = !std::isnan(_preDeathTimeLeft);
    const bool hitByPlayerLast = IsPlayer(_latestHitDamageSource);
    if (!IsHostileToPlayer() || (!inGrace && Time::Now() - _latestHitTime > LastHitTimeSpan)) {
        SetState(GameCharacterState::Dying);
    } else if (inGrace ? hitByPlayerLast : Time::Now() - _latestHitTimeByPlayer < LastHitTimeSpan) {
        _preDeathTimeLeft = NaN;
        CreditPlayer();
        SetState(GameCharacterState::Dying);
    } else if (!inGrace && !hitByPlayerLast) {
        // The monster lingers for a moment, in which the player can still take the kill.
        _preDeathTimeLeft = LastHitTimeSpan;
    }
}

void GameCharacter::CreditPlayer() {
    _latestHitDamageSource = Game::HasInstance() ? Game::Instance().PlayerCharacter() : nullptr;
    _latestHitDamagePosition = _latestHitDamagePositionByPlayer;
}

void GameCharacter::UpdatePreDeath() {
    // Without a further hit, the last one is by now older than `KillerTimeSpan`, so the death has
    // no killer. A countdown of not-a-number never passes this test.
    if ((_preDeathTimeLeft -= Time::Delta()) <= 0) SetState(GameCharacterState::Dying);
}

void GameCharacter::UpdateDyingState() {
    if (!_isDeathPending) return;
    bool cancel = false;
    PreKilled.Raise(*this, _latestHitDamagePosition, _latestHitDamageSource, cancel);
    // A handler may have removed the character itself.
    if (!_isDeathPending) return;
    if (cancel) {
        _preDeathTimeLeft = NaN;
        // A handler that cancels may already have set another state, which must stand.
        if (_state == GameCharacterState::Dying) SetState(_previousState);
        return;
    }

    if (Time::Now() - _latestHitTime > KillerTimeSpan) {
        _latestHitDamagePosition = PositionCenter();
        _latestHitDamageSource = nullptr;
    }
    // Handlers run while the character is still registered.
    RaisePostKilled(_latestHitDamagePosition, _latestHitDamageSource);
    Unregister();
    _isDeathPending = false;
}

void GameCharacter::RaisePostKilled(Vec3 damagePosition, GameCharacter* killer) {
    PostKilled.Raise(*this, damagePosition, killer);
    if (Game::HasInstance()) Game::Instance().NotifyCharacterKilled(killer, *this);
}

void GameCharacter::ForceUnspawn() {
    SetState(GameCharacterState::Dying);
    Unregister();
    // Makes an `UpdateDyingState` whose `PreKilled` handler called this stop before `PostKilled`.
    _isDeathPending = false;
    Unspawn();
}

}  // namespace game
