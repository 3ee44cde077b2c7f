#pragma once

#include "engine/canvas/controls/Control.h"

namespace engine {

/// Makes the toggles below it exclude one another: a click turns one on, never off.
class ToggleGroup final : public Component {};

/// A control that a click turns on and off.
class Toggle : public Control, public IClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// A change raises the events; in a group, the toggle that goes off does so first.
    void SetIsOn(bool isOn);

    Event<bool> ValueChanged;

private:
    void OnEnable() override { ShowState(); }
    void OnPointerClick(const PointerEvent& event) override;

    void ShowState();

    bool _isOn = false;
    /// Active while it is on, and while it is off.
    Ref<Node> _on, _off;
    WiredEvent _onValueChanged, _onTurnedOn;
};

}  // namespace engine
