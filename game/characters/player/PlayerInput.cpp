/*
 * Turns the stick, swipes and a chosen target into orders for the player's character.
 * SetMoveDirection stores the stick, and OnFrame makes a walk order of it, or lets auto attack
 * take over once it is released. ExecuteDash starts a dash or buffers its direction, which
 * OnActionStepChanged plays back when the running action leaves its recovery. They share
 * _disableWalkTimer: a dash sets it, OnFrame counts it down and gives no orders while it is
 * positive, and a step change can end it early.
 */
#include "game/characters/player/PlayerInput.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/GameCharacterAction.h"
#include "game/effects/tags/EffectTag.h"
#include "game/run/GameCamera.h"
#include "game/run/GameData.h"
#include "game/ui/GameUI.h"
#include "game/ui/cursors/AttackCursor.h"
#include "game/ui/cursors/PlayerCursor.h"

namespace game {

using namespace engine;

namespace {

/// How far ahead of the character the joystick puts its destination.
constexpr float WalkLead = 2;
/// Walking would drop a dash that is still turning toward its direction.
constexpr float DashWalkBlock = 0.2f;

}  // namespace

void PlayerInput::OnCreate() {
    _mainCameraTransform = GameCamera::Instance().MainCamera().GetNode();
    _restraintEffectTagID = GameData::Instance().RestraintEffectTag().ID();
    _playerCharacter = GetComponent<GameCharacter>();
    _playerCharacter->ActionStepChanged.Add(this, &PlayerInput::OnActionStepChanged);

    const GameUI& ui = GameUI::Instance();
    _attackCursor = Instantiate(*ui.AttackCursorPrefab(), {.Parent = ui.WorldspaceTransform()});
    _attackCursor->GetNode().SetActive(false);
    _playerCursor = Instantiate(*ui.PlayerCursorPrefab());
    _playerCursor->Initialize(*this);
}

void PlayerInput::OnDestroy() {
    if (_playerCharacter) _playerCharacter->ActionStepChanged.RemoveAll(this);
    WatchTarget(false);
    if (_attackCursor) _attackCursor->GetNode().Destroy();
    if (_playerCursor) _playerCursor->GetNode().Destroy();
}

Vec3 PlayerInput::ToWorld(Vec3 screenDirection) const {
    // Only the yaw is used. The camera's tilt would otherwise point the direction into or out of
    // the ground.
    const float yaw = _mainCameraTransform ? EulerAngles(_mainCameraTransform->Rotation()).y : 0;
    return Euler(0, yaw, 0) * screenDirection;
}

void PlayerInput::SetMoveDirection(std::optional<Vec2> direction) {
    if (direction && SqrLength(*direction) >= SqrDeadzone) {
        // A diagonal of (1, 1) shrinks to about (0.71, 0.71), while a half tilt stays as it is.
        // The stick's y becomes the world's z.
        const Vec2 stick = ClampLength(*direction, 1);
        _moveDirection = {stick.x, 0, stick.y};
        _attackWhenReady = false;
        return;
    }

    _latestDeadzoneTime = direction ? Time::Now() : -Infinity;
    _moveDirection = Vec3();
    // Only a plain walk is stopped. A running action, or a dash that has just been ordered, must
    // not be cut off by letting go of the stick.
    if (!_playerCharacter->CurrentAction() && _playerCharacter->State() == GameCharacterState::Moving &&
        _disableWalkTimer <= 0) {
        _playerCharacter->Stop(false);
    }
}

void PlayerInput::OnFrame() {
    _disableWalkTimer -= Time::Delta();
    UpdateAbilityAim();
    if (_disableWalkTimer > 0) return;

    GameCharacter& player = *_playerCharacter;
    player.ForceHoldPosition = !IsJoystickHeld();
    if (IsJoystickHeld()) {
        _isManualAttacking = false;
        _latestAutoAttackTime = -Infinity;
        // The destination is renewed each frame and stays ahead of the character, so the walk does
        // not end while the stick is held.
        player.MoveTo(player.PositionCenter() + GlobalMoveDirection() * WalkLead, false);
        return;
    }

    const bool isFree = !player.CurrentAction() || player.CurrentAction()->Step() == ActionStep::Recovering;
    // A target being attacked by hand is kept while it is in range, so auto attack does not swap
    // it for another.
    const bool keepsTappedTarget =
        _isManualAttacking && _attackCharacter && player.IsInRangeToAttack(*_attackCharacter);
    if (IsJoystickReleased() && isFree && !keepsTappedTarget) UpdateAutoAttack();
}

bool PlayerInput::ExecuteDash(Vec2 direction, bool localDirection) {
    GameCharacter& player = *_playerCharacter;
    const auto postpone = [&] {
        _dashBufferDirection = direction;
        return false;
    };
    if (player.CurrentAction() && player.CurrentAction()->HasAnyUsages(ActionUsage::Dash)) return postpone();

    const auto& slots = player.Stats().Actions;
    const auto slot = std::ranges::find_if(
        slots, [](const auto& candidate) { return candidate->Current().HasAnyUsages(ActionUsage::Dash); });
    if (slot == slots.end()) return false;
    const GameCharacterAction& dash = (*slot)->Current();

    const Vec3 swipe(direction.x, 0, direction.y);
    const Vec3 point = player.PositionCenter() + (localDirection ? swipe : ToWorld(swipe));
    if (!player.ExecuteAction(**slot, point)) {
        RaiseDashExecuted(true);
        player.LookAt(point, true);
        return false;
    }
    // The order was also taken when the running action refused to give way.
    if (player.CurrentAction() != &dash) return postpone();

    // Restraints come off only here, once the dash is known to be the current action. A refused or
    // postponed dash leaves them in place.
    player.RemoveAllStackEffect(_restraintEffectTagID);
    _disableWalkTimer = DashWalkBlock;
    SetManualAttacking(false);
    RaiseDashExecuted(false);
    return true;
}

void PlayerInput::OnActionStepChanged(GameCharacter& player, GameCharacterAction& action, ActionStep previousStep) {
    if (previousStep == ActionStep::Recovering) {
        if (_dashBufferDirection) {
            // The buffer is emptied before the dash is tried, so a dash that is postponed again
            // can store its direction without losing it.
            ExecuteDash(*std::exchange(_dashBufferDirection, std::nullopt), false);
        } else if (_attackCharacter) {
            // A buffered dash goes first. Otherwise the attack repeats only if the target is in
            // range, the shot is clear and no other action has started.
            const bool goesOn = player.IsInRangeToAttack(*_attackCharacter) && HasClearShotAt(*_attackCharacter) &&
                                !player.CurrentAction();
            goesOn ? void(player.Attack(*_attackCharacter)) : SetManualAttacking(false);
        }
    }
    // The turn is over once the action leaves PreExecuting or reaches Executing, so walking need
    // not wait out the rest of the 0.2 seconds.
    if (previousStep == ActionStep::PreExecuting || action.Step() == ActionStep::Executing)
        _disableWalkTimer = -Infinity;
}

}  // namespace game
