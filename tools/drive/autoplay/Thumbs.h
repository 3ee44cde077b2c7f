#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace drive {

/// Turns wishes into touches, one frame at a time: one thumb works the joystick and the other flicks.
/// Directions are on the screen, y up.
class Thumbs {
public:
    /// None lifts the thumb, which lets the weapon fire.
    void Steer(std::optional<engine::Vec2> direction) { _direction = direction; }
    bool IsSteering() const { return _direction.has_value(); }
    /// Ignored while a flick is under way.
    void Flick(engine::Vec2 direction);
    bool IsFlicking() const { return _flickFrame.has_value(); }

    /// Call it before every frame.
    void Update();
    /// Takes both off the glass without a dash.
    void Lift();

private:
    void UpdateStick();
    void UpdateFlick();

    std::optional<engine::Vec2> _direction;
    /// The frames that the steering thumb has been down, where it is, and where the joystick appeared.
    int _stickFrames = 0;
    engine::Vec2 _stickPoint, _stickCenter;

    engine::Vec2 _flickDirection;
    std::optional<int> _flickFrame;
};

}  // namespace drive
