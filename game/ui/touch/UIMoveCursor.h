#pragma once

#include "game/ui/touch/UIJoystickWidget.h"

namespace game {

/// The floating joystick: it jumps under the finger that starts to drag, and returns to its resting place afterwards.
class UIMoveCursor : public UIJoystickWidget {
public:
    /// The knob's full travel, as a fraction of the way to its parent's edge.
    static constexpr float MaxMagnitude = 0.5f;

    static void Describe(engine::Type<UIMoveCursor>& type);

    /// Counters: the joystick is half faded while disabled, and invisible while hidden.
    int IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(int count);
    int IsHidden() const { return _isHidden; }
    void SetIsHidden(int count);

    void SpawnJoystick(const engine::PointerEvent& event);
    /// Both move the knob and answer the direction, 0 to 1 long.
    engine::Vec2 UpdateCursorPosition(const engine::PointerEvent& event);
    engine::Vec2 SetDirection(engine::Vec2 point);
    void SetPosition(engine::Vec2 point);
    void Release();

private:
    void OnCreate() override;
    void OnDisable() override { Release(); }
    void UpdateAlpha();

    int _isDisabled = 0;
    int _isHidden = 0;
    engine::Vec2 _defaultArchorMin, _defaultArchorMax;
};

}  // namespace game
