/*
 * Mirrors the state of a toggle onto nodes and events. Enabling finds the toggle, applies its
 * current state and then subscribes, so later changes arrive through Refresh until disabling
 * unsubscribes. An optional canvas serves as a cover that is active while the toggle is not
 * interactable.
 */
#include "toolkit/ui/UIToggle.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Toggle.h"

using namespace engine;

namespace toolkit {

void UIToggle::Describe(Type<UIToggle>& type) {
    type.Field("_toggle", &UIToggle::_toggle);
    type.Field("_fadeDisabledCanvas", &UIToggle::_fadeDisabledCanvas);
    type.Field("_onObjects", &UIToggle::_onObjects);
    type.Field("_offObjects", &UIToggle::_offObjects);
    type.Field("_useEvents", &UIToggle::_useEvents);
    type.Field("_onToggleOn", &UIToggle::_onToggleOn);
    type.Field("_onToggleOff", &UIToggle::_onToggleOff);
    type.Field("_useOnEnableEvents", &UIToggle::_useOnEnableEvents);
    type.Field("_onEnableToggleOn", &UIToggle::_onEnableToggleOn);
    type.Field("_onEnableToggleOff", &UIToggle::_onEnableToggleOff);
    type.Method("Refresh", &UIToggle::Refresh);
}

void UIToggle::Validate(Reader& reader) const {
    if (!FindToggle()) reader.Error("name a _toggle, or put a Toggle on this node");
}

Toggle* UIToggle::FindToggle() const {
    // A toggle named in the field wins over one on the node.
    return _toggle ? _toggle.Get() : GetComponent<Toggle>();
}

bool UIToggle::IsInteractable() const {
    return Ref<Toggle>(FindToggle())->IsInteractable();
}

void UIToggle::SetIsInteractable(bool interactable) {
    Ref<Toggle>(FindToggle())->SetInteractable(interactable);
    // The cover follows this call and OnEnable; a change of the toggle itself does not reach it
    // before the next enable.
    if (_fadeDisabledCanvas) _fadeDisabledCanvas->GetNode().SetActive(!interactable);
}

void UIToggle::OnEnable() {
    _toggle = FindToggle();
    if (!_toggle) return;
    RefreshOnEnable(_toggle->IsOn());
    _toggle->ValueChanged.Add(this, &UIToggle::Refresh);
    if (!_fadeDisabledCanvas) return;
    const Canvas* canvas = GetComponentInParent<Canvas>();
    _fadeDisabledCanvas->SetOverrideSorting(true);
    // One above the nearest canvas: an order of 5 puts the cover at 6, and no canvas at all gives
    // 1.
    _fadeDisabledCanvas->SetSortingOrder((canvas ? canvas->SortingOrder() : 0) + 1);
    _fadeDisabledCanvas->GetNode().SetActive(!_toggle->IsInteractable());
}

void UIToggle::OnDisable() {
    if (_toggle) _toggle->ValueChanged.Remove(this, &UIToggle::Refresh);
}

void UIToggle::Refresh(bool isOn) {
    ShowObjects(isOn);
    if (_useEvents) (isOn ? _onToggleOn : _onToggleOff).Invoke();
}

void UIToggle::RefreshOnEnable(bool isOn) {
    // The enable events replace the ordinary ones. Without the flag, enabling acts like a change
    // and invokes _onToggleOn or _onToggleOff if _useEvents is set.
    if (!_useOnEnableEvents) return Refresh(isOn);
    ShowObjects(isOn);
    (isOn ? _onEnableToggleOn : _onEnableToggleOff).Invoke();
}

void UIToggle::ShowObjects(bool isOn) {
    for (const Ref<Node>& node : _onObjects) {
        if (node) node->SetActive(isOn);
    }
    // Runs second, so a node in both lists ends up inactive while the toggle is on.
    for (const Ref<Node>& node : _offObjects) {
        if (node) node->SetActive(!isOn);
    }
}

}  // namespace toolkit
