#pragma once

#include <vector>

#include "game/ui/popups/UIBlurPopup.h"

namespace engine {
class Label;
}

namespace game {

class Bonus;
class UIGameBonus;

/// The choice of a run bonus. Game time stands still while it shows; with nothing left to offer it stays hidden.
class UIGameBonusScreen : public UIBlurPopup {
public:
    static constexpr int RoomBonusCount = 2;
    static constexpr int LevelUpBonusCount = 3;

    static void Describe(engine::Type<UIGameBonusScreen>& type);

    /// The heal, and one bonus of the room pool.
    void ShowRoomBonus();
    void ShowLevelUpBonus();

private:
    void OnHidden() override;

    void BuildPools();
    void ShowBonuses(const std::vector<engine::Ref<Bonus>>& bonusPool, bool isBonusRoom);
    void OnBoosterClicked(UIGameBonus& row);

    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<UIGameBonus> _uiBonusTemplate;

    engine::Ref<Bonus> _healBonus;
    std::vector<engine::Ref<Bonus>> _bonusRoomList;
    std::vector<engine::Ref<Bonus>> _bonusLevelUpList;
    bool _isInitialized = false;
};

}  // namespace game
