#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "meta/menu/MetaScreen.h"
#include "meta/menu/MetaScreenType.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {
class UIAccountExpLevel;
class UIBlurPopup;
class UILocalPopup;
}  // namespace game

namespace meta {

class UITalent;

/// The account's talents. An upgrade follows the catalogue's order and is saved at once; the draw is only show.
class MetaTalentScreen : public MetaScreen, public engine::IClickHandler {
public:
    static void Describe(engine::Type<MetaTalentScreen>& type);

    void Refresh();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEvent&) override;
    void PlayerAccountChanged();
    void MetaPageStartedChanged(MetaScreenType left);

    void ShowDetail(UITalent& cell);
    engine::Routine Upgrade();
    engine::Routine UpgradeAnimation(engine::Ref<UITalent> upgraded);
    engine::Routine ShowUpgrade(engine::Ref<UITalent> cell);

    engine::Ref<UITalent> _talentTemplate;
    engine::Ref<game::UIAccountExpLevel> _accountExpLevel;
    engine::Ref<engine::Label> _remainingUpgradeText;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Label> _upgradeButtonText;
    engine::Ref<game::UILocalPopup> _detailPopup;
    engine::Ref<game::UIBlurPopup> _upgradePopup;
    engine::Ref<engine::Label> _upgradeTitle, _upgradeDescription;
    engine::Ref<UITalent> _upgradeNewTalent;

    std::vector<engine::Ref<UITalent>> _uiTalents;
    /// As the button shows it: the price just paid stays there during the draw.
    int _upgradeGoldCost = 0;
    bool _isInitialized = false;
};

}  // namespace meta
