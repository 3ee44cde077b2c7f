/*
 * Passes each press, release and click first to the wired calls and then to the handlers added by
 * code; drags reach only the latter.
 */
#include "engine/canvas/pointer/EventTrigger.h"

namespace engine {

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Field("onPointerDown", &EventTrigger::_onPointerDown);
    type.Field("onPointerUp", &EventTrigger::_onPointerUp);
    type.Field("onClick", &EventTrigger::_onClick);
}

void EventTrigger::ClearHandlers() {
    // The wired calls stay as they are.
    for (auto* event : {&PointerDown, &PointerUp, &Clicked, &DragBegan, &Dragged, &DragEnded}) event->Clear();
}

void EventTrigger::OnPointerDown(const PointerEvent& event) {
    _onPointerDown.Invoke();
    PointerDown.Raise(event);
}

void EventTrigger::OnPointerUp(const PointerEvent& event) {
    _onPointerUp.Invoke();
    PointerUp.Raise(event);
}

void EventTrigger::OnPointerClick(const PointerEvent& event) {
    _onClick.Invoke();
    Clicked.Raise(event);
}

bool EventTrigger::AcceptsDrag(Vec2) const {
    // Refusing lets the search for a drag handler go on to the nodes above.
    return DragBegan.HasHandlers() || Dragged.HasHandlers() || DragEnded.HasHandlers();
}

}  // namespace engine
