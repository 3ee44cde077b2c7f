#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/types/WiredEvent.h"

namespace engine {

/// Hands the pointer events of its node, and of the graphics below it, to code and to wired calls.
/// It takes drags only while somebody listens to them.
class EventTrigger final : public Component, public IPressHandler, public IClickHandler, public IDragHandler {
public:
    static void Describe(Type<EventTrigger>& type);

    /// Removes the handlers that code has added.
    void ClearHandlers();

    Event<const PointerEvent&> PointerDown, PointerUp, Clicked, DragBegan, Dragged, DragEnded;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsDrag(Vec2 movement) const override;
    void OnBeginDrag(const PointerEvent& event) override { DragBegan.Raise(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded.Raise(event); }

    WiredEvent _onPointerDown, _onPointerUp, _onClick;
};

}  // namespace engine
