/*
 * Turns pointer events into steering, dashes and attacks. Drags and releases go through two
 * PointerInput trackers, which share _activeMovingPointerId so that one finger at a time steers.
 * OnAfterFrame samples both, and a release is compared with the finger's oldest sample to detect a
 * swipe. Nothing reaches the player until BindToPlayer has set _playerInput, and OnDisable drops
 * the fingers in progress.
 */
#include "game/ui/touch/UIPlayerInput.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/EventTrigger.h"
#include "engine/host/Screen.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/player/PlayerInput.h"
#include "game/run/Game.h"
#include "game/run/GameSettings.h"
#include "game/ui/touch/UIDashCursor.h"
#include "game/ui/touch/UIMoveCursor.h"
#include "toolkit/visuals/relays/EnableListener.h"

namespace game {

using namespace engine;

namespace {

// Dividing y by the width too keeps the scale equal in both directions: on a screen 1080 wide, 162
// pixels are 0.15 either way.
Vec2 InScreenWidths(const PointerEvent& event) {
    return event.Position / static_cast<float>(Screen::Width());
}

}  // namespace

void UIPlayerInput::Describe(Type<UIPlayerInput>& type) {
    type.Field("_moveCursor", &UIPlayerInput::_moveCursor).Required();
    type.Field("_dashCursor", &UIPlayerInput::_dashCursor).Required();
    type.Field("_moveJoystickTrigger", &UIPlayerInput::_moveJoystickTrigger).Required();
    type.Field("_autoAttackCursor", &UIPlayerInput::_autoAttackCursor).Required();
    type.Field("_autoAttackCursorAnimator", &UIPlayerInput::_autoAttackCursorAnimator).Required();
    type.Field("_swipeGestureReminderAnimator", &UIPlayerInput::_swipeGestureReminderAnimator).Required();
}

void UIPlayerInput::SetSwipeGestureReminder(bool shown) {
    if (!shown) return _swipeGestureReminderAnimator->SetTrigger(AnimatorHash::Hide);
    _swipeGestureReminderAnimator->GetNode().SetActive(true);
    // A Hide trigger left over from an earlier call could otherwise hide the reminder again.
    _swipeGestureReminderAnimator->ResetTrigger(AnimatorHash::Hide);
}

void UIPlayerInput::OnCreate() {
    Node& reminder = _swipeGestureReminderAnimator->GetNode();
    auto& listener = reminder.GetOrAddComponent<toolkit::EnableListener>();
    // The reminder adds one to a count instead of setting a flag, so another reason to hide the
    // joystick can overlap with it.
    listener.Enabled.Add(_moveCursor, [cursor = _moveCursor] { cursor->SetIsHidden(cursor->IsHidden() + 1); });
    listener.Disabled.Add(_moveCursor, [cursor = _moveCursor] { cursor->SetIsHidden(cursor->IsHidden() - 1); });

    if (GameSettings::Instance().Variant() == GameSettings::VariantType::Camera1) {
        const Vec3 position = reminder.LocalPosition();
        reminder.SetLocalPosition({0, position.y, position.z});
        reminder.SetLocalRotation(Quat());
    }
}

void UIPlayerInput::OnEnable() {
    // OnDisable deactivates this node, so it is restored here. Until OnStart has set _game there
    // is no binding to restart.
    _moveCursor->GetNode().SetActive(true);
    // A time pause while the room loads deactivates the layer, which ends the wait.
    if (_game && !_playerInput && !_binding.IsRunning()) _binding = StartRoutine(BindToPlayer());
}

void UIPlayerInput::OnStart() {
    _moveJoystickTrigger->Dragged.Add(this, &UIPlayerInput::OnMoveDrag);
    _moveJoystickTrigger->PointerUp.Add(this, &UIPlayerInput::OnMoveUp);
    _game = Game::Instance();
    _binding = StartRoutine(BindToPlayer());
}

// Waits frame by frame for a player. Setting _playerInput opens the touch handlers and keeps
// OnEnable from binding again. The direct call at the end applies the current pause state, which
// the event reports only when it changes.
Routine UIPlayerInput::BindToPlayer() {
    while (!_game->Player()) co_await NextFrame();
    _playerInput = _game->Player()->GetComponent<PlayerInput>();
    _game->IsPausedChanged.Add(this, &UIPlayerInput::GameIsPausedChanged);
    GameIsPausedChanged(*_game);
}

void UIPlayerInput::OnAfterFrame() {
    _pointerInput1.Sample();
    _pointerInput2.Sample();
}

void UIPlayerInput::OnDisable() {
    if (!_playerInput) return;
    _pointerInput1.Clear();
    _pointerInput2.Clear();
    _activeMovingPointerId.reset();
    _playerInput->SetMoveDirection(std::nullopt);
    if (_moveCursor) _moveCursor->GetNode().SetActive(false);
}

void UIPlayerInput::OnDestroy() {
    if (_moveJoystickTrigger) _moveJoystickTrigger->ClearHandlers();
    if (_game) _game->IsPausedChanged.RemoveAll(this);
}

void UIPlayerInput::GameIsPausedChanged(Game& game) {
    for (Node* child : _moveJoystickTrigger->GetNode().Children()) child->SetActive(!game.IsPaused());
}

void UIPlayerInput::OnMoveDrag(const PointerEvent& event) {
    if (!_playerInput) return;
    // An idle first tracker must not adopt the finger that the second already follows.
    if (_pointerInput2.Follows(event) || !_pointerInput1.OnMoveDrag(event)) _pointerInput2.OnMoveDrag(event);
}

void UIPlayerInput::OnMoveUp(const PointerEvent& event) {
    if (!_playerInput) return;
    // Both trackers are asked before the test. A finger that neither follows, such as one that
    // never dragged or a third one, counts as a tap.
    const bool first = _pointerInput1.OnMoveUp(event);
    const bool second = _pointerInput2.OnMoveUp(event);
    if (!first && !second) Tap(event);
}

void UIPlayerInput::Tap(const PointerEvent& event) {
    _playerInput->ManualAttack();
    const Vec2 point = _autoAttackCursor->ParentRect()->ScreenToLocal(event.Position, event.PressCamera);
    _autoAttackCursor->GetNode().SetLocalPosition({point, 0});
    _autoAttackCursorAnimator->SetTrigger(AnimatorHash::Tap);
}

// An idle tracker holds no id, and an empty optional equals no value.
bool UIPlayerInput::PointerInput::Follows(const PointerEvent& event) const {
    return _movingPointerId == event.PointerId;
}

// The first drag claims the finger and stores a sample, so a followed finger has at least one. It
// also takes the steering if that is free. The steering is claimed only here, so a second finger
// that is already dragging does not inherit it when the first lifts.
bool UIPlayerInput::PointerInput::OnMoveDrag(const PointerEvent& event) {
    if (_movingPointerId && !Follows(event)) return false;
    _latestDragPositionToSampleMovingPointer = InScreenWidths(event);

    if (_movingPointerId) {
        if (Parent._activeMovingPointerId == event.PointerId) {
            Parent._playerInput->SetMoveDirection(Parent._moveCursor->UpdateCursorPosition(event));
        }
        return true;
    }

    _movingPointerId = event.PointerId;
    Enqueue(_latestDragPositionToSampleMovingPointer);
    _latestDragSampleTimeMovingPointer = Time::Now();
    if (!Parent._activeMovingPointerId) {
        Parent._activeMovingPointerId = event.PointerId;
        Parent._moveCursor->SpawnJoystick(event);
    }
    return true;
}

bool UIPlayerInput::PointerInput::OnMoveUp(const PointerEvent& event) {
    if (!Follows(event)) return false;

    const Vec2 swipe = InScreenWidths(event) - _dragSamples.front();
    // One sample is only the starting point, so a second is needed. A finger that went from x =
    // 0.2 to 0.4 since its oldest sample moved 0.2, which is above 0.15, and dashes.
    if (_dragSampleCount > 1 && Length(swipe) > SwipeDistance) {
        Parent._playerInput->ExecuteDash(swipe, false);
        Parent._dashCursor->ExecuteDash(event, swipe);
    }

    if (Parent._activeMovingPointerId == event.PointerId) {
        Parent._activeMovingPointerId.reset();
        Parent._playerInput->SetMoveDirection(std::nullopt);
        Parent._moveCursor->Release();
    }
    Clear();
    return true;
}

void UIPlayerInput::PointerInput::Sample() {
    // The negated comparison also returns while the time is still NaN.
    if (_dragSampleCount == 0 || !(Time::Now() >= _latestDragSampleTimeMovingPointer + SwipeSampleInterval)) return;
    Enqueue(_latestDragPositionToSampleMovingPointer);
    // Advances by one interval, not to the present, and a call takes at most one sample. At 60
    // frames per second each frame therefore adds one, and six samples span five frames.
    _latestDragSampleTimeMovingPointer += SwipeSampleInterval;
}

void UIPlayerInput::PointerInput::Clear() {
    // The old samples can stay: the next first drag writes slot 0 and restarts the sample time.
    _dragSampleCount = 0;
    _movingPointerId.reset();
}

// When the array is full, the shift drops the oldest sample and the count goes from 6 to 5, so the
// new one lands in slot 5.
void UIPlayerInput::PointerInput::Enqueue(Vec2 sample) {
    if (_dragSampleCount == SwipeSampleCount) {
        std::shift_left(_dragSamples.begin(), _dragSamples.end(), 1);
        --_dragSampleCount;
    }
    _dragSamples[static_cast<std::size_t>(_dragSampleCount++)] = sample;
}

}  // namespace game
