/*
 * Tracks the finger that holds a control and turns it into a press depth from 0 to 1, from which
 * the sink and scale for drawing follow. Usability is worked out afresh on each call.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/Anchor.h"
#include "engine/canvas/CanvasGroup.h"

namespace engine {

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::_interactable);
    type.Field("greyOut", &Control::_greyOut);
    type.Field("sink", &Control::_sink);
    type.Field("pressScale", &Control::_pressScale).Above(0);
    type.Field("touchPadding", &Control::_touchPadding);
    type.Field("feedback", &Control::_feedback);
    type.Method("SetInteractable", &Control::SetInteractable);
}

bool Control::CanBeUsed() const {
    // The climb starts at the control's own node, and one locking group anywhere above is enough.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable && IsActiveAndEnabled();
}

float Control::PressDepth() const {
    constexpr float RiseSeconds = 0.12f;
    // Full while held, then falling evenly: 0.03 seconds after release it is 0.75. The release
    // time starts at minus infinity, so an untouched control rests at 0.
    return _finger ? 1 : 1 - Clamp01((Time::RealNow() - _releasedAt) / RiseSeconds);
}

void Control::OnPointerDown(const PointerEvent& event) {
    // A later finger takes over, and the first one's release is then ignored.
    if (CanBeUsed()) _finger = event.PointerId;
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (_finger != event.PointerId) return;
    _finger.reset();
    _releasedAt = Time::RealNow();
}

bool Control::CatchesTouchAt(Vec2 localPoint) const {
    // Negative margins widen: a padding of 10 makes a width of 100 catch touches over 120.
    const float inset = -_touchPadding;
    return Margins{inset, inset, inset, inset}.Inside(Transform().LocalRect()).Contains(localPoint);
}

void Control::OnDisable() {
    // Keeps the control from staying pressed if the release never reaches it.
    _finger.reset();
}

}  // namespace engine
