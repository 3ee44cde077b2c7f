/*
 * Polls the button's usable state once per frame and reports it through four wired events.
 * OnEnable starts Watch only if at least one event is wired; Watch reports at once, then again
 * after each change it sees.
 */
#include "game/ui/widgets/UIButton.h"

#include "engine/canvas/controls/Button.h"

namespace game {

using namespace engine;

void UIButton::Describe(Type<UIButton>& type) {
    type.Requires<Button>();
    type.Field("_onInteractableChanged", &UIButton::_onInteractableChanged);
    type.Field("_onNotInteractableChanged", &UIButton::_onNotInteractableChanged);
    type.Field("_onInteractable", &UIButton::_onInteractable);
    type.Field("_onNotInteractable", &UIButton::_onNotInteractable);
}

void UIButton::OnCreate() {
    _button = GetComponent<Button>();
}

void UIButton::OnEnable() {
    const bool isUnwired = _onInteractableChanged.IsEmpty() && _onNotInteractableChanged.IsEmpty() &&
                           _onInteractable.IsEmpty() && _onNotInteractable.IsEmpty();
    if (!isUnwired) StartRoutine(Watch());
}

Routine UIButton::Watch() {
    while (true) {
        // Read before the calls, so that a change made by a called handler is noticed on the next
        // frame.
        const bool interactable = _button->IsInteractable();
        InteractableChanged();
        do co_await NextFrame();
        while (_button->IsInteractable() == interactable);
    }
}

void UIButton::InteractableChanged() {
    const bool interactable = _button->IsInteractable();
    // These two both fire, with opposite values; of the other two only the matching one does.
    _onInteractableChanged.Invoke(interactable);
    _onNotInteractableChanged.Invoke(!interactable);
    (interactable ? _onInteractable : _onNotInteractable).Invoke();
}

}  // namespace game
