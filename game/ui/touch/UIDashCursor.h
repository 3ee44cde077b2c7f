#pragma once

#include "game/ui/touch/UIJoystickWidget.h"

namespace game {

/// The arrow that answers a swipe. It points at where the finger lifted, shrinks into that point and deactivates
/// itself.
class UIDashCursor : public UIJoystickWidget {
public:
    static constexpr float DashCursorLength = 540;
    static constexpr float DashAnimationDuration = 0.25f;
    static constexpr float ReferenceWidthPixel = 1080;

    static void Describe(engine::Type<UIDashCursor>& type);

    /// `direction` is the swipe in screen widths. Shows nothing while the run is paused.
    void ExecuteDash(const engine::PointerEvent& event, engine::Vec2 direction);
    void SetPosition(engine::Vec2 point);
    void SetDirection(engine::Vec2 point);

private:
    void OnFrame() override;

    engine::Ref<engine::RectTransform> _trail;

    float _dashAnimationTimeLeft = -engine::Infinity;
    engine::Vec2 _dashTarget;
    /// Of length 1.
    engine::Vec2 _dashDirection;
};

}  // namespace game
