#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "game/ui/screens/GameSaveResult.h"

namespace engine {
class Button;
}

namespace game {

class UIGameBonus;
class UILocalPopup;

/// Stops game time, lists what the run has earned, and offers to resume or to quit. It also opens when the application
/// loses focus.
class UIPauseScreen : public UIBlurPopup, public engine::IClickHandler {
public:
    using SaveEventHandler = SaveEvent;

    static void Describe(engine::Type<UIPauseScreen>& type);

    /// Not while something else has stopped time, and never in a chapter with a tutorial.
    bool CanShow() const override;

    /// The player quits. The answer is not used.
    SaveEventHandler Save;

private:
    void OnCreate() override;
    void OnShowing() override;
    void OnHidden() override;
    void OnFocusChanged(bool focused) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    void MapInfoChanged();
    void BonusClicked(UIGameBonus& row);
    void Quit();

    engine::Ref<engine::Button> _pauseButton;
    engine::Ref<UIGameBonus> _uiBonusTemplate;
    engine::Ref<engine::Node> _uiNoBonus;
    engine::Ref<engine::Node> _rewardContainer;
    engine::Ref<engine::Button> _resumeButton;
    engine::Ref<engine::Button> _quitButton;
    engine::Ref<UILocalPopup> _bonusDetailPopup;
};

}  // namespace game
