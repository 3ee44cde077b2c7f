#pragma once

#include "engine/canvas/controls/Button.h"

namespace game {

/// Names the HUD's buttons. It has no behaviour.
class UIGameButtons : public engine::Component {
public:
    static void Describe(engine::Type<UIGameButtons>& type) {
        type.Field("_pauseButton", &UIGameButtons::_pauseButton);
        type.Field("_helpButton", &UIGameButtons::_helpButton);
    }

private:
    engine::Ref<engine::Button> _pauseButton;
    engine::Ref<engine::Button> _helpButton;
};

}  // namespace game
