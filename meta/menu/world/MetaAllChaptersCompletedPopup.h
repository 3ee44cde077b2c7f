#pragma once

#include "game/ui/popups/UIBlurPopup.h"

namespace engine {
class Button;
}

namespace meta {

/// Congratulates the player on the last chapter, and asks for a rating.
class MetaAllChaptersCompletedPopup : public game::UIBlurPopup {
public:
    static void Describe(engine::Type<MetaAllChaptersCompletedPopup>& type);

private:
    void OnCreate() override;
    void GoToStorePage();

    engine::Ref<engine::Button> _rateButton;
};

}  // namespace meta
