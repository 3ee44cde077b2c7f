/*
 * Carries an ability from hold through aim to release: holding picks a slot and a first aim, the
 * stick may replace that aim, and releasing executes the slot at the aimed point. The steps share
 * the held index and an aim offset from the player's centre, so the aimed point moves along with
 * the character. A hold that comes while the character is busy or silenced is kept as a retry,
 * which the aim update repeats until the character is free or the control is released.
 */
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/GameCharacterAction.h"
#include "game/characters/player/PlayerInput.h"

namespace game {

using namespace engine;

namespace {

constexpr float AssistRadius = 10;
/// The assistance also takes an enemy this far beyond the ability's range.
constexpr float AssistRangeMargin = 1;
/// A stick that was pushed further than this was pushed on purpose.
constexpr float SqrDeliberateAim = 0.01f;
/// Walking would drop a released ability before it has begun.
constexpr float ReleaseWalkBlock = 0.5f;

}  // namespace

// Answers null for an index outside `Actions`, `NoAbility` included, so callers may pass the held
// index unchecked.
GameCharacterActionSlot* PlayerInput::SlotAt(int index) const {
    const auto& slots = _playerCharacter->Stats().Actions;
    return index >= 0 && index < std::ssize(slots) ? slots[static_cast<std::size_t>(index)].Get() : nullptr;
}

void PlayerInput::UpdateAbilityAim() {
    GameCharacter& player = *_playerCharacter;
    // A pending retry takes the whole call, so an ability accepted here is first aimed by the next
    // one.
    if (_retryHoldAbilityIndex >= 0) {
        HoldAbility(_retryHoldAbilityIndex);
    } else if (GameCharacterActionSlot* slot = SlotAt(_abilityIndex)) {
        player.AimAbility(*slot, player.PositionCenter() + _actualAbilityAimDirection, _abilityCancellingAim);
    } else {
        player.StopAiming();
    }
}

void PlayerInput::HoldAbility(int index) {
    if (_playerCharacter->IsExecutingOrRecoveringAction() || _playerCharacter->Stats().IsSilenced()) {
        _retryHoldAbilityIndex = index;
        return;
    }
    _retryHoldAbilityIndex = NoAbility;

    GameCharacterActionSlot* slot = SlotAt(index);
    // Holding the same ability again keeps its aim, which `AssistAim` would otherwise reset.
    if (!slot || index == _abilityIndex) return;
    // Drops a tap that is still waiting, so that `OnAfterFrame` does not start an attack while the
    // ability is held.
    _attackWhenReady = false;
    _abilityCancellingAim = false;
    _abilityIndex = index;
    AssistAim(slot->Current());
}

void PlayerInput::AssistAim(GameCharacterAction& action) {
    const auto assist = [&](Vec3 offset) {
        _actualAbilityAimDirection = offset;
        AbilityAimAssisted = true;
    };
    const Vec3 straightAhead = _playerCharacter->Direction() * action.ActualMaxRange();

    if (action.HasAnyUsages(ActionUsage::Damage)) {
        const GameCharacter* target = FindAssistedTarget(action);
        if (target && action.AimMode() != ActionAimMode::Self) {
            return assist(target->PositionCenter() - _playerCharacter->PositionCenter());
        }
        if (!target && action.AimMode() == ActionAimMode::Direction) return assist(straightAhead);
        AbilityAimAssisted = false;
        // With no target in reach, a release without a deliberate push executes nothing.
        _abilityMissClickPrevention = !target;
    } else if (AbilityAimAssisted) {
        return;
    }

    _actualAbilityAimDirection = Vec3();
    if (action.HasAnyUsages(ActionUsage::Movement)) {
        // An ability that also moves has a useful aim straight ahead, so the guard that a missing
        // target may have set above is lifted.
        _abilityMissClickPrevention = false;
        assist(straightAhead);
    }
}

GameCharacter* PlayerInput::FindAssistedTarget(GameCharacterAction& action) {
    const GameCharacter& player = *_playerCharacter;
    GameCharacter* weakest = nullptr;
    for (GameCharacter* candidate : FindCharactersWithin(AssistRadius)) {
        if (!candidate->IsHostileToPlayer() || !player.CanExecuteActionOn(*candidate)) continue;
        // With a range of 6, an enemy up to 7 away is taken, provided the search radius reaches
        // it.
        if (player.DistanceTo(*candidate, true) > action.ActualMaxRange() + AssistRangeMargin) continue;
        if (!weakest || candidate->HP() < weakest->HP()) weakest = candidate;
    }
    return weakest;
}

void PlayerInput::SetAbilityAim(Vec2 value, bool cancelling) {
    _abilityAimDirection = ClampLength(value, 1);
    GameCharacterActionSlot* slot = SlotAt(_abilityIndex);
    const bool aimsByDirection = slot && slot->Current().AimMode() == ActionAimMode::Direction;
    const float push = SqrLength(_abilityAimDirection);
    // A push shorter than 0.3 keeps an assisted or directional aim, so a stick near its centre
    // does not wipe it.
    if (push < SqrDeadzone && (AbilityAimAssisted || aimsByDirection)) return;

    if (push > SqrDeliberateAim) _abilityMissClickPrevention = false;
    AbilityAimAssisted = false;
    const float range = slot ? slot->Current().ActualMaxRange() : 1;
    // The length of the push scales the range: half a push with a range of 8 aims 4 away.
    _actualAbilityAimDirection = Vec3(_abilityAimDirection.x, 0, _abilityAimDirection.y) * range;
    _abilityCancellingAim = cancelling;
}

void PlayerInput::ReleaseAbility() {
    // Releasing drops a pending retry, so the ability does not begin after the control was let go.
    if (std::exchange(_retryHoldAbilityIndex, NoAbility) >= 0 || _abilityIndex == NoAbility) return;

    GameCharacter& player = *_playerCharacter;
    GameCharacterActionSlot* slot = SlotAt(_abilityIndex);
    if (slot && !_abilityMissClickPrevention) {
        const GameCharacterAction& action = slot->Current();
        // Releasing the ability that is already running ends it instead of starting it again, if
        // its mode is `Manual`.
        if (player.IsExecutingOrRecoveringAction() && player.CurrentAction() == &action &&
            action.SelfInterruptionMode() == ActionSelfInterruptionMode::Manual) {
            player.SelfInterruptAction();
        } else if (player.ExecuteAction(*slot, player.PositionCenter() + _actualAbilityAimDirection) &&
                   player.IsPreExecutingAction()) {
            _disableWalkTimer = ReleaseWalkBlock;
        }
    }
    _abilityMissClickPrevention = false;
    CancelAbility();
}

void PlayerInput::CancelAbility() {
    AbilityAimAssisted = false;
    _abilityIndex = NoAbility;
}

}  // namespace game
