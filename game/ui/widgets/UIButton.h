#pragma once

#include "engine/scene/Component.h"
#include "engine/types/WiredEvent.h"

namespace engine {
class Button;
}

namespace game {

/// Makes wired calls as it is enabled, and whenever the button of its node becomes usable or unusable.
class UIButton : public engine::Component {
public:
    static void Describe(engine::Type<UIButton>& type);

    void InteractableChanged();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    engine::Routine Watch();

    engine::WiredEvent _onInteractableChanged;
    engine::WiredEvent _onNotInteractableChanged;
    engine::WiredEvent _onInteractable;
    engine::WiredEvent _onNotInteractable;

    engine::Ref<engine::Button> _button;
};

}  // namespace game
