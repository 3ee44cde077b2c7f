#pragma once

#include <memory>

#include "meta/menu/MetaScreen.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace meta {

class DailyQuest;
class Quest;
class UIQuest;

/// Today's quests, and the reward for claiming four. It also hears them during a run, and saves when one changes.
class MetaQuestsScreen : public MetaScreen {
public:
    /// Game seconds between updates of the countdown.
    static constexpr float UpdateFrequency = 1;
    static constexpr int DailyProgressMax = 4;

    static void Describe(engine::Type<MetaQuestsScreen>& type);

    /// Quests claimed today, up to `DailyProgressMax`.
    int DailyQuestProgress() const { return _dailyQuestProgress; }
    /// The complete quests, and the day's reward while it waits.
    int DailyQuestClaimableCount() const { return _dailyQuestClaimableCount; }

private:
    /// It also waits here for the quests, so that being switched off meanwhile ends nothing.
    void OnFrame() override;
    void Initialize();

    void SetDailyQuestProgress(int progress);
    void SetDailyQuestClaimableCount(int count);
    void ResetDailyQuests();
    void StartDay();
    void RefreshDailyQuestsProgress();
    void RefreshCountdown();
    void ClaimDailyProgressReward();

    static void SortQuests(std::vector<engine::Ref<UIQuest>> rows);
    void QuestStatusChanged(Quest& sender);
    engine::Routine DoClaimAnimation(engine::Ref<Quest> quest);

    engine::Ref<engine::Label> _dailyTimeRemaining;
    engine::Ref<UIQuest> _dailyQuestTemplate;
    engine::Ref<engine::Slider> _dailyProgressSlider;
    engine::Ref<engine::Label> _dailyProgressSliderText;
    engine::Ref<engine::Node> _dailyProgressRewardContainer;
    engine::Ref<engine::Button> _dailyProgressButton;
    engine::Ref<engine::Label> _dailyProgressButtonText;

    std::vector<engine::Ref<UIQuest>> _uiDailyQuests;
    /// Those whose data is known.
    std::vector<std::shared_ptr<DailyQuest>> _dailyQuests;
    bool _isInitialized = false;
    float _lastUpdateTime = -1;
    int _dailyQuestProgress = 0;
    int _dailyQuestClaimableCount = 0;
    /// The account's next reset, as last seen.
    double _dailyResetTime = 0;
};

}  // namespace meta
