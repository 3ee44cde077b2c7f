/*
 * Sends a pointer's click and a direct call down one path, where a locked button gives not even
 * feedback.
 */
#include "engine/canvas/controls/Button.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Control>();
    type.Field("onClick", &Button::_onClick);
    type.Method("Click", &Button::Click);
}

void Button::Click() {
    if (!CanBeUsed()) return;
    _feedback.Invoke();
    _onClick.Invoke();
    Clicked.Raise();
}

}  // namespace engine
