/*
 * Runs the calendar of daily rewards. OnShowing fetches the account, wires the cards and buttons
 * the first time, and calls Refresh, which sets the whole display from the account. OnFrame
 * refreshes again when a reset time changes, so a popup left open moves on to the new day. Claim
 * hands over to today's card, refreshes and hides the popup after a short wait.
 */
#include "meta/menu/daily/MetaDailyRewardsPopup.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/pointer/EventTrigger.h"
#include "engine/canvas/text/Label.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "meta/menu/daily/UIDailyReward.h"
#include "toolkit/extensions/TimeUtils.h"

namespace meta {

using namespace engine;

namespace {

constexpr double SecondsPerDay = 24 * 60 * 60;
/// The popup lingers over the last day of the first week.
constexpr int SeventhDay = 6;
constexpr float CloseDelay = 0.5f, SeventhDayCloseDelay = 1;

}  // namespace

void MetaDailyRewardsPopup::Describe(Type<MetaDailyRewardsPopup>& type) {
    type.Base<UIBlurPopup>();
    type.Field("_timeRemainingText", &MetaDailyRewardsPopup::_timeRemainingText).Required();
    type.Field("_claimButton", &MetaDailyRewardsPopup::_claimButton).Required();
    type.Field("_backButton", &MetaDailyRewardsPopup::_backButton).Required();
    type.Field("_popupBackground", &MetaDailyRewardsPopup::_popupBackground).Required();
}

void MetaDailyRewardsPopup::Validate(Reader& reader) const {
    UIBlurPopup::Validate(reader);
    if (std::ssize(GetComponentsInChildren<UIDailyReward>(Search::All)) < DailyReward::LongestMonth) {
        reader.Error(fmt::format("give it {} cards, one for each day of a month", DailyReward::LongestMonth));
    }
}

bool MetaDailyRewardsPopup::IsRewardDue(const MetaPlayerAccount& account) {
    const int today = account.GetDailyRewardTodayIndex();
    // Both ends are checked: with 28 rewards the valid indices are 0 to 27, and 28 means the
    // calendar is used up.
    return !account.IsDailyRewardClaimed && today >= 0 && today < std::ssize(MetaData::Instance().DailyRewards());
}

void MetaDailyRewardsPopup::OnShowing() {
    UIBlurPopup::OnShowing();
    _playerAccount = Meta::Instance().PlayerAccount();
    // exchange returns the old flag, so this runs on the first showing only. A second run would
    // list the cards again and add the click handlers twice.
    if (!std::exchange(_isInitialized, true)) Initialize();
    Refresh();
}

void MetaDailyRewardsPopup::OnFrame() {
    // Before the first showing there is no account to read.
    if (!_isInitialized) return;
    if (_dailyResetTime != _playerAccount->DailyResetTime() ||
        _monthlyResetTime != _playerAccount->MonthlyResetTime()) {
        Refresh();
    }
}

void MetaDailyRewardsPopup::Initialize() {
    for (UIDailyReward* card : GetComponentsInChildren<UIDailyReward>()) {
        // The size before the append is the card's index, so days count from 0. It must be set
        // before Initialize, which picks the reward and label by it.
        card->Day = static_cast<int>(_uiDailyRewards.size());
        card->Initialize();
        _uiDailyRewards.emplace_back(card);
    }
    _claimButton->Clicked.Add(this, &MetaDailyRewardsPopup::Claim);
    _backButton->Clicked.Add(this, &MetaDailyRewardsPopup::Hide);
    _popupBackground->Clicked.Add(this, &MetaDailyRewardsPopup::OnBackgroundClicked);
}

void MetaDailyRewardsPopup::Refresh() {
    // Remembers the times shown, or OnFrame would refresh on every frame.
    _dailyResetTime = _playerAccount->DailyResetTime();
    _monthlyResetTime = _playerAccount->MonthlyResetTime();
    // One of the two buttons is active at a time, which OnBackgroundClicked relies on.
    _claimButton->GetNode().SetActive(CanClaim());
    _backButton->GetNode().SetActive(!CanClaim());

    const int days = ToInt((_monthlyResetTime - toolkit::TimeUtils::CurrentTimestamp()) / SecondsPerDay);
    _timeRemainingText->SetText(fmt::format("<mspace=0.7em>{0}</mspace> Day{1} Remaining", days, days < 2 ? "" : "s"));

    const int today = _playerAccount->GetDailyRewardTodayIndex();
    for (const auto& card : _uiDailyRewards) {
        card->SetIsToday(card->Day == today);
        // Past days count as claimed whether or not they were: with today at 4 and unclaimed,
        // cards 0 to 3 are ticked and card 4 is not.
        card->SetIsClaimed(card->Day < today || (_playerAccount->IsDailyRewardClaimed && card->Day == today));
    }
}

bool MetaDailyRewardsPopup::CanClaim() const {
    // Stricter than IsRewardDue: today must also have a card, because Claim uses the day as an
    // index into them.
    return IsRewardDue(*_playerAccount) && _playerAccount->GetDailyRewardTodayIndex() < std::ssize(_uiDailyRewards);
}

void MetaDailyRewardsPopup::Claim() {
    if (!CanClaim()) return;
    const int today = _playerAccount->GetDailyRewardTodayIndex();
    _uiDailyRewards[today]->Claim();
    Refresh();
    StartRoutine(HideAfter(today == SeventhDay ? SeventhDayCloseDelay : CloseDelay));
}

// A click on the background acts as the visible button, so it claims a reward that is due and
// otherwise closes the popup.
void MetaDailyRewardsPopup::OnBackgroundClicked() {
    (_claimButton->GetNode().IsActiveSelf() ? _claimButton : _backButton)->Click();
}

Routine MetaDailyRewardsPopup::HideAfter(float seconds) {
    co_await Seconds(seconds);
    Hide();
}

}  // namespace meta
