#pragma once

#include "game/ui/popups/UIBlurPopup.h"

namespace engine {
class Button;
class EventTrigger;
class Label;
}  // namespace engine

namespace meta {

class MetaPlayerAccount;
class UIDailyReward;

/// The login calendar: one card a day, of which today's can be claimed. It starts over each month.
class MetaDailyRewardsPopup : public game::UIBlurPopup {
public:
    static void Describe(engine::Type<MetaDailyRewardsPopup>& type);
    void Validate(engine::Reader& reader) const override;

    /// Today is unclaimed, and the calendar is not used up.
    static bool IsRewardDue(const MetaPlayerAccount& account);

private:
    void OnShowing() override;
    void OnFrame() override;
    void Initialize();
    void Refresh();
    bool CanClaim() const;
    void Claim();
    void OnBackgroundClicked();
    engine::Routine HideAfter(float seconds);

    engine::Ref<engine::Label> _timeRemainingText;
    engine::Ref<engine::Button> _claimButton, _backButton;
    engine::Ref<engine::EventTrigger> _popupBackground;

    std::vector<engine::Ref<UIDailyReward>> _uiDailyRewards;
    /// As they stood at the last refresh.
    double _dailyResetTime = 0, _monthlyResetTime = 0;
    engine::Ref<MetaPlayerAccount> _playerAccount;
    bool _isInitialized = false;
};

}  // namespace meta
