#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class EventTrigger;
class RectTransform;
struct PointerEvent;
}  // namespace engine

namespace game {

class Game;
class PlayerInput;
class UIDashCursor;
class UIMoveCursor;

/// The touch layer. A drag steers the floating joystick, a fast release is a dash, and a touch without a drag is a tap.
/// It follows two fingers: the first to drag steers, and either can swipe. Touches before the player exists are
/// ignored.
class UIPlayerInput : public engine::Component {
public:
    /// Follows one dragging finger and remembers where it was in the last few frames. Positions are in screen widths.
    class PointerInput {
    public:
        static constexpr float SwipeDistance = 0.15f;
        static constexpr int SwipeSampleCount = 6;
        static constexpr float SwipeSampleInterval = 1.f / 300;

        explicit PointerInput(UIPlayerInput& parent) : Parent(parent) {}

        bool Follows(const engine::PointerEvent& event) const;
        /// Both answer whether the finger is this tracker's.
        bool OnMoveDrag(const engine::PointerEvent& event);
        bool OnMoveUp(const engine::PointerEvent& event);
        void Sample();
        void Clear();

        UIPlayerInput& Parent;

    private:
        void Enqueue(engine::Vec2 sample);

        std::optional<int> _movingPointerId;
        /// Oldest first.
        std::array<engine::Vec2, SwipeSampleCount> _dragSamples;
        int _dragSampleCount = 0;
        float _latestDragSampleTimeMovingPointer = engine::NaN;
        engine::Vec2 _latestDragPositionToSampleMovingPointer;
    };

    static void Describe(engine::Type<UIPlayerInput>& type);

    /// The joystick is invisible while the reminder shows, but still works.
    void SetSwipeGestureReminder(bool shown);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Routine BindToPlayer();
    void GameIsPausedChanged(Game& game);
    void OnMoveDrag(const engine::PointerEvent& event);
    void OnMoveUp(const engine::PointerEvent& event);
    void Tap(const engine::PointerEvent& event);

    engine::Ref<UIMoveCursor> _moveCursor;
    engine::Ref<UIDashCursor> _dashCursor;
    engine::Ref<engine::EventTrigger> _moveJoystickTrigger;
    engine::Ref<engine::RectTransform> _autoAttackCursor;
    engine::Ref<engine::Animator> _autoAttackCursorAnimator;
    engine::Ref<engine::Animator> _swipeGestureReminderAnimator;

    PointerInput _pointerInput1{*this};
    PointerInput _pointerInput2{*this};
    /// The finger that steers.
    std::optional<int> _activeMovingPointerId;
    engine::Ref<Game> _game;
    engine::Ref<PlayerInput> _playerInput;
    engine::RoutineHandle _binding;
};

}  // namespace game
