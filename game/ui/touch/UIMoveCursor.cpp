/*
 * Places a joystick under the finger and turns the knob's offset into a steering direction.
 * SpawnJoystick activates and centres it, UpdateCursorPosition feeds later drags to SetDirection,
 * and Release puts back the anchors that OnCreate saved.
 */
#include "game/ui/touch/UIMoveCursor.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/pointer/PointerEvent.h"

namespace game {

using namespace engine;

void UIMoveCursor::Describe(Type<UIMoveCursor>& type) {
    type.Base<UIJoystickWidget>();
    type.Requires<CanvasGroup>();
}

void UIMoveCursor::OnCreate() {
    // Release needs these, since SetPosition overwrites both anchors.
    _defaultArchorMin = Transform().AnchorMin();
    _defaultArchorMax = Transform().AnchorMax();
}

void UIMoveCursor::SetIsDisabled(int count) {
    _isDisabled = count;
    UpdateAlpha();
}

void UIMoveCursor::SetIsHidden(int count) {
    _isHidden = count;
    UpdateAlpha();
}

void UIMoveCursor::UpdateAlpha() {
    // Hidden wins over disabled, and each counter must drop to 0 before its effect ends.
    GetComponent<CanvasGroup>()->SetAlpha(_isHidden > 0 ? 0 : _isDisabled > 0 ? 0.5f : 1);
}

void UIMoveCursor::SpawnJoystick(const PointerEvent& event) {
    GetNode().SetActive(true);
    SetPosition(PointInZoneSpawn(event));
    SetDirection({});
}

void UIMoveCursor::SetPosition(Vec2 point) {
    // Keeps the anchor inside the parent even when the finger is outside it.
    const Vec2 anchor = glm::clamp(ZoneAnchorAt(point), 0.f, 1.f);
    Transform().SetAnchors(anchor, anchor);
}

Vec2 UIMoveCursor::UpdateCursorPosition(const PointerEvent& event) {
    return SetDirection(_joystickCursor->ParentRect()->ScreenToLocal(event.Position, event.PressCamera));
}

Vec2 UIMoveCursor::SetDirection(Vec2 point) {
    const Vec2 offset = ClampLength(KnobOffsetAt(point), MaxMagnitude);
    PlaceKnob(offset);
    // An offset of 0.25 answers 0.5; one of 0.8 is cut to 0.5 and answers 1.
    return offset / MaxMagnitude;
}

void UIMoveCursor::Release() {
    Transform().SetAnchors(_defaultArchorMin, _defaultArchorMax);
    // OnDisable comes here too, when the knob's reference may be empty.
    if (_joystickCursor) PlaceKnob({});
}

}  // namespace game
