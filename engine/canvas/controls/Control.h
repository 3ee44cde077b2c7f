#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/types/WiredEvent.h"

namespace engine {

/// What buttons, toggles and sliders share. Its own rectangle catches touches, so it needs no graphic for that.
/// It gives way under a finger, and its images turn grey while it cannot be used; both show only in the drawing.
class Control : public RectComponent, public IPressHandler, public ITouchTarget {
public:
    static void Describe(Type<Control>& type);

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Interactable, active and enabled, and locked by no group above it.
    bool CanBeUsed() const;

    /// For the canvas: how far the children sink, what the whole is scaled by, and whether it is grey.
    float Sink() const { return _sink * PressDepth(); }
    float PressScale() const { return Lerp(1.0f, _pressScale, PressDepth()); }
    bool IsGrey() const { return _greyOut && !_interactable; }

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool CatchesTouchAt(Vec2 localPoint) const override;
    void OnDisable() override;

    /// Answers a player's use, with a sound for instance. It is apart from the actions, so that a base can set it.
    WiredEvent _feedback;
    float _pressScale = 0.94f;
    bool _interactable = true, _greyOut = true;

private:
    float PressDepth() const;

    float _sink = 0;
    /// Widens the area that catches touches.
    float _touchPadding = 0;

    std::optional<int> _finger;
    float _releasedAt = -Infinity;
};

}  // namespace engine
