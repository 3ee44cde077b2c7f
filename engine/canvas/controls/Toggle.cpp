/*
 * Keeps an on-off state, shows it by switching two nodes, and lets only one toggle of a group be
 * on. Clicks and callers meet in SetIsOn, which turns the others off before it raises its own
 * events.
 */
#include "engine/canvas/controls/Toggle.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>();
    type.Field("isOn", &Toggle::_isOn);
    type.Field("on", &Toggle::_on);
    type.Field("off", &Toggle::_off);
    type.Field("onValueChanged", &Toggle::_onValueChanged);
    type.Field("onTurnedOn", &Toggle::_onTurnedOn);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!CanBeUsed() || (_isOn && GetComponentInParent<ToggleGroup>())) return;
    _feedback.Invoke();
    SetIsOn(!_isOn);
}

void Toggle::SetIsOn(bool isOn) {
    // Also ends the calls between the toggles of a group, as those already off return here.
    if (isOn == _isOn) return;
    _isOn = isOn;
    ShowState();
    if (const auto* group = isOn ? GetComponentInParent<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->GetComponentsInChildren<Toggle>(Search::All)) {
            // In nested groups, a toggle answers only to the nearest one above it.
            if (other != this && other->GetComponentInParent<ToggleGroup>() == group) other->SetIsOn(false);
        }
    }
    _onValueChanged.Invoke(isOn);
    if (isOn) _onTurnedOn.Invoke();
    ValueChanged.Raise(isOn);
}

void Toggle::ShowState() {
    if (_on) _on->SetActive(_isOn);
    if (_off) _off->SetActive(!_isOn);
}

}  // namespace engine
