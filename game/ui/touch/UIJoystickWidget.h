#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {
struct PointerEvent;
}

namespace game {

/// What the joystick and the dash trail share: a zone that is placed in its parent, and a knob that is placed in its
/// own parent inside the zone. Both are placed by their anchors.
class UIJoystickWidget : public engine::RectComponent {
public:
    static void Describe(engine::Type<UIJoystickWidget>& type);

protected:
    /// Where the finger is in the zone's parent.
    engine::Vec2 PointInZoneSpawn(const engine::PointerEvent& event) const;
    /// The anchor that puts the zone at that point of its parent.
    engine::Vec2 ZoneAnchorAt(engine::Vec2 point) const;
    /// A point of the knob's parent as a fraction of the way from its middle to its edges.
    engine::Vec2 KnobOffsetAt(engine::Vec2 point) const;
    void PlaceKnob(engine::Vec2 offset);

    engine::Ref<engine::RectTransform> _joystickCursor;
};

}  // namespace game
