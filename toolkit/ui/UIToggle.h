#pragma once

#include "engine/scene/Component.h"
#include "engine/types/WiredEvent.h"

namespace engine {
class Canvas;
class Toggle;
}  // namespace engine

namespace toolkit {

/// Shows objects and makes wired calls by the state of a toggle, and covers it while it is locked.
class UIToggle : public engine::Component {
public:
    static void Describe(engine::Type<UIToggle>& type);

    bool IsInteractable() const;
    void SetIsInteractable(bool interactable);

    void Refresh(bool isOn);
    void RefreshOnEnable(bool isOn);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Validate(engine::Reader& reader) const override;

    engine::Toggle* FindToggle() const;
    void ShowObjects(bool isOn);

    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Canvas> _fadeDisabledCanvas;
    std::vector<engine::Ref<engine::Node>> _onObjects, _offObjects;
    bool _useEvents = false;
    engine::WiredEvent _onToggleOn, _onToggleOff;
    bool _useOnEnableEvents = false;
    engine::WiredEvent _onEnableToggleOn, _onEnableToggleOff;
};

}  // namespace toolkit
