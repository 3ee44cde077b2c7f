/*
 * Starts, aims, replaces and ends the one action a character has at a time, and answers whether it
 * may act on a target. An order to execute passes `CanUseAction`, `TryReplaceCurrentAction` and
 * `CanExecuteAction` in turn before `SetCurrentAction` stores the action. The action reports its
 * steps to `RaiseActionStepChanged`, which charges stamina, keeps the execution times and drops
 * the action once its step is `None`. Ending an action can therefore re-enter this code, so
 * `_currentAction` and `_isCasting` may change during `OnEnd`.
 */
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AttackAction.h"
#include "game/run/Game.h"

namespace game {

using namespace engine;

// `None` stands for no action, so the step queries need no null check.
// `IsExecutingOrRecoveringAction` compares by order and relies on `None` and the aiming steps
// ranking below `Executing`.
ActionStep GameCharacter::CurrentStep() const {
    return _currentAction ? _currentAction->Step() : ActionStep::None;
}

GameCharacter* GameCharacter::AttackCharacter() const {
    return _currentAction ? _currentAction->TargetCharacter() : nullptr;
}

bool GameCharacter::IsAttackReady() const {
    // A cooldown that is not running is not-a-number, so it must be tested with `isnan`, not
    // against zero.
    return AttackAction && AttackAction->Step() == ActionStep::None && std::isnan(AttackAction->CooldownTimeLeft());
}

void GameCharacter::SetCurrentAction(GameCharacterAction* action) {
    if (_currentAction == action) return;
    // An action that is dropped reports back, and so clears itself through this very setter.
    if (_currentAction) _currentAction->OnEnd();
    const bool endingExecution = !action && IsExecutingOrRecoveringAction();
    _currentAction = action;
    RaiseStatsChanged(endingExecution);
}

// True means the way is free. Aiming gives way only to its own slot, and an executing action only
// if moving may interrupt it; a recovering one does not give way.
bool GameCharacter::TryReplaceCurrentAction(GameCharacterActionSlot& actionSlot) {
    if (!_currentAction || IsPreExecutingAction()) return true;
    if (IsAiming() && _currentAction == &actionSlot.Current()) {
        _currentAction->OnEnd();
        Stop(false);
        return true;
    }
    if (IsExecutingAction() && _currentAction->SelfInterruptionMode() == ActionSelfInterruptionMode::OnMove) {
        Stop(true);
        return true;
    }
    return false;
}

template <class Target>
bool GameCharacter::ExecuteOn(GameCharacterActionSlot& actionSlot, Target& target) {
    if (!CanUseAction()) return false;
    // Replacing comes before the check because `CanExecuteActionOn` refuses while an action
    // executes. An action ended here is not restored if the check then fails.
    if (!TryReplaceCurrentAction(actionSlot)) return true;
    if (!CanExecuteAction(actionSlot, target)) return false;
    SetCurrentAction(&actionSlot.Execute(target));
    return true;
}

bool GameCharacter::ExecuteAction(GameCharacterActionSlot& actionSlot, GameCharacter& character) {
    return ExecuteOn(actionSlot, character);
}

bool GameCharacter::ExecuteAction(GameCharacterActionSlot& actionSlot, Vec3 position) {
    return ExecuteOn(actionSlot, position);
}

// The chase is set up first and stands even if no attack starts, so the result is true either way.
// In range or rooted, the character holds its place but keeps the target.
bool GameCharacter::Attack(GameCharacter& character) {
    _autoStop = false;
    _target = character.GetNode();
    _isUpdatingMove = true;
    _holdPositionInternal = IsInRangeToAttack(character) || Stats().IsRooted();
    if (AttackAction) ExecuteAction(*AttackAction, character);
    return true;
}

bool GameCharacter::AimAbility(GameCharacterActionSlot& actionSlot, Vec3 position, bool cancelling) {
    if (!CanUseAction()) return false;
    // A held ability is dropped and taken up again in every frame, and its cursor must still see the cast go on.
    const bool wasCasting = _isCasting && _currentAction == &actionSlot.Current();
    if (!TryReplaceCurrentAction(actionSlot)) return true;
    // `TryReplaceCurrentAction` does not look at what its `Stop` achieved, so an action may still
    // be executing here.
    if (IsExecutingOrRecoveringAction()) return false;

    GameCharacterAction& action = actionSlot.Current();
    if (_currentAction == &action) return action.Aim(position, cancelling);
    // An action that is about to execute is let go without being ended.
    StopAiming();
    // A late report from the old action no longer matches `_currentAction`, so it cannot clear the
    // new one.
    _currentAction = nullptr;

    // Holds the stats notification back until the return, when the aim and `_isCasting` are
    // settled.
    const auto scope = StatsChanger();
    SetCurrentAction(&action);
    _isCasting = wasCasting;
    const bool aimed = action.Aim(position, cancelling);
    _isCasting = action.RequireCast() && CanExecuteAction(action, action.TargetPosition());
    // If `Aim` left the step at `None`, this report drops the action again and resets
    // `_isCasting`.
    RaiseActionStepChanged(action, ActionStep::None);
    return aimed;
}

bool GameCharacter::StopAiming() {
    if (!IsAiming()) return false;
    SetCurrentAction(nullptr);
    return true;
}

// False only when the character resists and `force` is not set. An executing or recovering action
// stays current until it reports `None`; an earlier step is cleared here.
bool GameCharacter::InterruptAction(bool force) {
    if (!_currentAction) return true;
    if (!force && Stats().IsResistingInterruption()) return false;
    IsExecutingOrRecoveringAction() ? _currentAction->OnEnd() : SetCurrentAction(nullptr);
    return true;
}

// Also true when nothing executes; aiming and pre-execution are left alone.
bool GameCharacter::SelfInterruptAction() {
    if (!IsExecutingAction()) return true;
    if (_currentAction->SelfInterruptionMode() == ActionSelfInterruptionMode::None) return false;
    _currentAction->OnEnd();
    return true;
}

void GameCharacter::DecreaseCooldown(float duration) {
    for (GameCharacterActionSlot* slot : Stats().Actions) {
        if (slot) slot->DecreaseCooldown(duration);
    }
}

void GameCharacter::RaiseActionStepChanged(GameCharacterAction& action, ActionStep previousStep) {
    if (previousStep == ActionStep::Executing) {
        _latestActionExecutionEndTime = Time::Now();
        if (action.SPCost() > 0) SetStaminaRegenDelayTriggerTime();
    }
    if (action.Step() == ActionStep::None && _currentAction == &action) {
        SetCurrentAction(nullptr);
        _isCasting = false;
    } else if (action.Step() == ActionStep::Executing) {
        // Not optional, so even an action without a cost raises the stats notification, after the
        // end time below is set.
        const auto scope = StatsChanger();
        if (action.SPCost() > 0) {
            // Only fatigue bars an action, not a low balance, so this can go negative: 5 points
            // less a cost of 20 leave -15.
            SetSP(_sp - action.SPCost());
            // Infinity stands until the action leaves `Executing`, when the regeneration delay is
            // triggered anew.
            _latestStaminaRegenDelayTriggerTime = Infinity;
        }
        _latestActionExecutionEndTime = Infinity;
    }
    // `_currentAction` may already be null here, so handlers must rely on the `action` they are
    // given.
    ActionStepChanged.Raise(*this, action, previousStep);
    if (Game::HasInstance()) Game::Instance().NotifyActionStepChanged(*this, action, previousStep);
}

bool GameCharacter::CanExecuteAction(GameCharacterActionSlot& actionSlot, Vec3 targetPosition) const {
    const GameCharacterAction& action = actionSlot.Current();
    if ((action.SPCost() > 0 && _isFatigued) || !std::isnan(actionSlot.CooldownTimeLeft())) return false;
    // A minimum range below 1 counts as none: 0.8 passes at every distance, while 3 needs 3 units
    // from the centre, radius ignored.
    return action.ActualMinRange() < 1 || DistanceTo(targetPosition, true) >= action.ActualMinRange();
}

bool GameCharacter::CanExecuteAction(GameCharacterActionSlot& actionSlot, const GameCharacter& target) const {
    return CanExecuteAction(actionSlot, target.PositionCenter()) && CanExecuteActionOn(target) &&
           actionSlot.Current().CanTarget(target);
}

// The character itself is a valid target without `CanTarget`; another one must be an enemy. The
// control allowance lifts disabling, control and a running action, but not silence or the target's
// invulnerability.
bool GameCharacter::CanExecuteActionOn(const GameCharacter& character) const {
    const GameCharacterStats& stats = Stats();
    const bool isHeld = stats.IsDisabled() || stats.IsControlled() || IsExecutingOrRecoveringAction();
    return (&character == this || CanTarget(character)) && (_controlAllowed != Allowance::None || !isHeld) &&
           !stats.IsSilenced() && !character.Stats().IsInvulnerable();
}

bool GameCharacter::CanTarget(const GameCharacter& character, bool ignoreControlled) const {
    if (!IsAlive() || !character.IsAlive() || !IsEnemyOf(character) || !IsWithinPlondraBounds()) return false;
    if (Stats().IsControlled() && !ignoreControlled && _controlAllowed == Allowance::None) return false;
    // The player may target enemies it has not detected; others need the target detected and
    // within bounds.
    return IsPlayer(this) || (character.IsDetectedByEnemies() && character.IsWithinPlondraBounds());
}

// `ignoreControlled` also waives disabling and a running action. Range is not part of the answer;
// see `IsInRangeToAttack`.
bool GameCharacter::CanAttack(const GameCharacter& character, bool ignoreControlled) const {
    const bool isHeld = Stats().IsDisabled() || IsExecutingOrRecoveringAction();
    if (isHeld && !ignoreControlled && _controlAllowed == Allowance::None) return false;
    return CanTarget(character, ignoreControlled) && !Stats().IsDisarmed() && CanSee(&character) &&
           !character.Stats().IsInvulnerable();
}

// An undetected target counts as out of range. With radii of 0.5 and centres 3 apart the distance
// is 2, which a range of 2.5 reaches.
bool GameCharacter::IsInRangeToAttack(const GameCharacter& otherCharacter) const {
    return otherCharacter.IsDetectedByEnemies() && DistanceTo(otherCharacter) < Stats().ActualAttackRange();
}

/// A cast needs a clear line to start. It then goes on for as long as the character stands and may execute.
void GameCharacter::UpdateCasting() {
    GameCharacterAction* action = _currentAction;
    const bool mayCast = action && action->RequireCast() && !IsExecutingOrRecoveringAction() && !IsMoving() &&
                         !Stats().IsDisabled() && CanExecuteAction(*action, action->TargetPosition());
    // The line is tested only while not yet casting. Once a condition fails, the cast drops and
    // needs a clear line again.
    _isCasting = mayCast && (_isCasting || !action->IsLineOfSightBlockedByObstacle());
}

}  // namespace game
