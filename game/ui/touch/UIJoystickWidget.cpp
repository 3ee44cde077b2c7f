/*
 * Turns a finger's screen position into anchors: PointInZoneSpawn gives the point, ZoneAnchorAt
 * places the zone, and KnobOffsetAt followed by PlaceKnob places the knob.
 */
#include "game/ui/touch/UIJoystickWidget.h"

#include "engine/canvas/pointer/PointerEvent.h"

namespace game {

using namespace engine;

void UIJoystickWidget::Describe(Type<UIJoystickWidget>& type) {
    type.Field("_joystickCursor", &UIJoystickWidget::_joystickCursor).Required();
}

Vec2 UIJoystickWidget::PointInZoneSpawn(const PointerEvent& event) const {
    return Transform().ParentRect()->ScreenToLocal(event.Position, event.PressCamera);
}

Vec2 UIJoystickWidget::ZoneAnchorAt(Vec2 point) const {
    const RectTransform& zoneSpawn = *Transform().ParentRect();
    // Points count from the pivot: with width 1000 and pivot 0.5, x = 250 gives 0.75.
    return point / zoneSpawn.Size() + zoneSpawn.Pivot();
}

Vec2 UIJoystickWidget::KnobOffsetAt(Vec2 point) const {
    return 2.f * point / _joystickCursor->ParentRect()->Size();
}

void UIJoystickWidget::PlaceKnob(Vec2 offset) {
    // Undoes the doubling in KnobOffsetAt: offset 0 is the middle, 0.5 gives anchor 0.75 and 1 the
    // edge.
    const Vec2 anchor = 0.5f + offset / 2.f;
    _joystickCursor->SetAnchors(anchor, anchor);
}

}  // namespace game
