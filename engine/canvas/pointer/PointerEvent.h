#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Node;

/// One finger's dealings with the interface, in the pixels of `Screen`.
struct PointerEvent {
    int PointerId = 0;
    Vec2 Position;
    /// Since the last frame.
    Vec2 Delta;
    Vec2 PressPosition;
    /// What the finger came down on, and the camera through which that is seen (none for an overlay).
    Ref<Node> Pressed;
    Ref<Camera> PressCamera;
    bool IsDragging = false;
};

// A component implements these to hear of touches. An event goes to the touched node, or else to the nearest node above
// it that has an enabled handler of that kind.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// When the finger lifts, wherever that is, or when another node takes it over as a drag.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// The finger lifted where it came down, and nobody took it as a drag.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler {
public:
    /// Asked once the finger has passed the drag threshold. A refusal passes the drag upward.
    virtual bool AcceptsDrag(Vec2 /*movement*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame in which the finger moves, the first included.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// A component whose rectangle catches touches.
class ITouchTarget {
public:
    virtual bool CatchesTouchAt(Vec2 localPoint) const = 0;

protected:
    ~ITouchTarget() = default;
};

}  // namespace engine
