/*
 * The screen polls the account each frame: it builds its rows once the account is ready and starts
 * a new day whenever the reset time differs from the one it last saw. Between those points, status
 * events from the quests keep two counts up to date, the quests claimed and the rewards waiting,
 * and these drive the slider, the claim button and the "Quests" marker. Quest changes and the
 * claim of the day's reward are saved to the account from here.
 */
#include "meta/menu/quests/MetaQuestsScreen.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Log.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "meta/menu/frame/UITodoMarker.h"
#include "meta/menu/quests/UIQuest.h"
#include "toolkit/extensions/TimeUtils.h"
#include "toolkit/ui/UIUtils.h"

namespace meta {

using namespace engine;
using toolkit::TimeUtils::CurrentTimestamp;

void MetaQuestsScreen::Describe(Type<MetaQuestsScreen>& type) {
    type.Base<MetaScreen>();
    type.Field("_dailyTimeRemaining", &MetaQuestsScreen::_dailyTimeRemaining).Required();
    type.Field("_dailyQuestTemplate", &MetaQuestsScreen::_dailyQuestTemplate).Required();
    type.Field("_dailyProgressSlider", &MetaQuestsScreen::_dailyProgressSlider).Required();
    type.Field("_dailyProgressSliderText", &MetaQuestsScreen::_dailyProgressSliderText).Required();
    type.Field("_dailyProgressRewardContainer", &MetaQuestsScreen::_dailyProgressRewardContainer).Required();
    type.Field("_dailyProgressButton", &MetaQuestsScreen::_dailyProgressButton).Required();
    type.Field("_dailyProgressButtonText", &MetaQuestsScreen::_dailyProgressButtonText).Required();
}

void MetaQuestsScreen::OnFrame() {
    if (!Meta::Instance().IsInitialized()) return;
    if (!std::exchange(_isInitialized, true)) Initialize();

    // `Initialize` has stored the time already, so the first frame doesn't start the day twice.
    // Rows and quest objects are kept from one day to the next, and only the rewards, counts and
    // order are renewed.
    if (_dailyResetTime != Meta::Instance().PlayerAccount().DailyResetTime()) {
        Log::Info("Daily Quests Reset");
        for (UIQuest* row : _uiDailyQuests) row->RefreshRewards();
        StartDay();
    }
    // The last update starts at -1, so the first countdown is due at once.
    if (Time::Now() - _lastUpdateTime >= UpdateFrequency) RefreshCountdown();
}

void MetaQuestsScreen::Initialize() {
    _dailyProgressButton->Clicked.Add(this, &MetaQuestsScreen::ClaimDailyProgressReward);

    _dailyQuests = Meta::Instance().PlayerAccount().DailyQuests();
    // Later steps use the data without a check, such as the title in the log. This trims the
    // screen's own list.
    std::erase_if(_dailyQuests, [](const auto& quest) { return !quest->Data(); });
    toolkit::UIUtils::RefreshList(_dailyQuestTemplate->GetNode(), _dailyQuests, *_dailyQuestTemplate,
                                  [this](UIQuest& row, const std::shared_ptr<DailyQuest>& quest, int) {
                                      row.SetQuest(quest.get());
                                      _uiDailyQuests.emplace_back(row);
                                      quest->StatusChanged.Add(this, &MetaQuestsScreen::QuestStatusChanged);
                                  });

    toolkit::UIUtils::DestroyChildren(*_dailyProgressRewardContainer);
    MetaData::Instance().DailyQuestCompletionReward().CreateThumbnails(*_dailyProgressRewardContainer);
    StartDay();
}

/// Counts from the quests' states: when midnight passed during a run, some may be complete again already.
void MetaQuestsScreen::StartDay() {
    _dailyResetTime = Meta::Instance().PlayerAccount().DailyResetTime();
    // The setters act on differences. Without going through zero, a day that starts with four
    // claimed after one that ended with four would look unchanged, and its reward would not be
    // counted.
    ResetDailyQuests();
    // With the reset time already past, both counts stay at zero until the account moves that time
    // on, which brings `OnFrame` back here.
    if (_dailyResetTime > CurrentTimestamp()) {
        const auto count = [&](QuestStatus status) {
            return static_cast<int>(std::ranges::count(_dailyQuests, status, &Quest::Status));
        };
        // The complete quests go first, because setting the progress may add the day's reward on
        // top. With one complete and four claimed, the count becomes 1 and then 2; the other way
        // round the reward would be overwritten.
        SetDailyQuestClaimableCount(count(QuestStatus::Complete));
        SetDailyQuestProgress(count(QuestStatus::Claimed));
    }
    // The setter skips its refresh when the progress stays at zero, so the display is brought up
    // to date here in any case.
    RefreshDailyQuestsProgress();
    SortQuests(_uiDailyQuests);
}

void MetaQuestsScreen::ResetDailyQuests() {
    SetDailyQuestProgress(0);
    SetDailyQuestClaimableCount(0);
}

void MetaQuestsScreen::SetDailyQuestProgress(int progress) {
    progress = std::min(progress, DailyProgressMax);
    // A fifth claim is cut to 4 and ends here, so the day's reward is counted just once.
    if (std::exchange(_dailyQuestProgress, progress) == progress) return;
    if (progress == DailyProgressMax && !Meta::Instance().PlayerAccount().DailyQuestProgressionClaimed)
        SetDailyQuestClaimableCount(_dailyQuestClaimableCount + 1);
    RefreshDailyQuestsProgress();
}

void MetaQuestsScreen::SetDailyQuestClaimableCount(int count) {
    count = std::clamp(count, 0, static_cast<int>(_dailyQuests.size()));
    // The marker is touched only when the count leaves or reaches zero; going from 2 to 1 changes
    // nothing there.
    if ((count > 0) != (_dailyQuestClaimableCount > 0)) UITodoMarker::SetActive("Quests", count > 0);
    _dailyQuestClaimableCount = count;
}

void MetaQuestsScreen::RefreshDailyQuestsProgress() {
    const bool isClaimed = Meta::Instance().PlayerAccount().DailyQuestProgressionClaimed;
    _dailyProgressSlider->SetMaxValue(DailyProgressMax);
    _dailyProgressSlider->SetValue(static_cast<float>(_dailyQuestProgress));
    _dailyProgressSliderText->SetText(fmt::format("{0}/{1}", _dailyQuestProgress, DailyProgressMax));
    _dailyProgressButton->SetInteractable(_dailyQuestProgress >= DailyProgressMax && !isClaimed);
    _dailyProgressButtonText->SetText(isClaimed ? "Claimed" : "Claim");
}

void MetaQuestsScreen::RefreshCountdown() {
    _lastUpdateTime = Time::Now();
    // Past the reset time this stays at zero instead of going negative. 3725 seconds are shown as
    // 1:02:05.
    const std::chrono::hh_mm_ss left(std::chrono::seconds(std::max(ToInt(_dailyResetTime - CurrentTimestamp()), 0)));
    _dailyTimeRemaining->SetText(fmt::format("Time remaining <mspace=0.7em>{}:{:02}:{:02}</mspace>",
                                             left.hours().count(), left.minutes().count(), left.seconds().count()));
}

void MetaQuestsScreen::ClaimDailyProgressReward() {
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    // The day's reward was counted as one claimable when the progress reached its maximum.
    SetDailyQuestClaimableCount(_dailyQuestClaimableCount - 1);
    MetaData::Instance().DailyQuestCompletionReward().Claim(account);
    // The flag has to be set before the save, so that it is stored as well, and before the
    // refresh, which reads it to lock the button.
    account.DailyQuestProgressionClaimed = true;
    account.Save();
    RefreshDailyQuestsProgress();
}

// The rows come by value, so sorting leaves the caller's list in its own order. Complete quests go
// first, then those in progress, then the rest, and equal ones keep their order from that list.
void MetaQuestsScreen::SortQuests(std::vector<Ref<UIQuest>> rows) {
    std::ranges::stable_sort(rows, {}, [](const UIQuest* row) {
        const QuestStatus status = row->Quest()->Status();
        return status == QuestStatus::Complete ? 0 : status == QuestStatus::InProgress ? 1 : 2;
    });
    for (int place = 0; UIQuest * row : rows) row->GetNode().SetSiblingIndex(place++);
}

// Counts and order concern daily quests alone. Other quests still reach the save at the end,
// whatever their new status.
void MetaQuestsScreen::QuestStatusChanged(Quest& sender) {
    const bool isDaily = dynamic_cast<DailyQuest*>(&sender) != nullptr;
    if (sender.Status() == QuestStatus::Complete) {
        Log::Info("{2} \"{0}\" ({1}) completed", sender.Data()->Title(), sender.DataId(),
                  isDaily ? "Daily Quest" : "Achievement");
        if (isDaily) {
            SortQuests(_uiDailyQuests);
            SetDailyQuestClaimableCount(_dailyQuestClaimableCount + 1);
        }
    } else if (sender.Status() == QuestStatus::Claimed) {
        if (isDaily) {
            // The quest stops being claimable before the progress rises. On the fourth claim with
            // nothing else waiting, the count goes from 1 to 0 and back to 1, now for the day's
            // reward if that is unclaimed.
            SetDailyQuestClaimableCount(_dailyQuestClaimableCount - 1);
            SetDailyQuestProgress(_dailyQuestProgress + 1);
        }
        StartRoutine(DoClaimAnimation(sender));
    } else if (isDaily) {
        return;  // The daily reset saves by itself.
    }
    Meta::Instance().PlayerAccount().Save();
}

}  // namespace meta
