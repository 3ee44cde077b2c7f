#include "engine/core/Log.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/account/Moment.h"
#include "toolkit/extensions/TimeUtils.h"

namespace meta {

using engine::Log;
using toolkit::TimeUtils::CurrentTimestamp;

double MetaPlayerAccount::DailyResetTime() {
    if (!_dailyResetTime) ResetDaily();
    return *_dailyResetTime;
}

double MetaPlayerAccount::MonthlyResetTime() {
    if (!_monthlyResetTime) ResetMonthly();
    return *_monthlyResetTime;
}

void MetaPlayerAccount::SetDailyResetTime(double timestamp) {
    _dailyResetTime = timestamp;
}
void MetaPlayerAccount::SetMonthlyResetTime(double timestamp) {
    _monthlyResetTime = timestamp;
}
void MetaPlayerAccount::DebugDailyResetIn(double seconds) {
    SetDailyResetTime(CurrentTimestamp() + seconds);
}
void MetaPlayerAccount::DebugMonthlyResetIn(double seconds) {
    SetMonthlyResetTime(CurrentTimestamp() + seconds);
}

void MetaPlayerAccount::ResetDaily() {
    Log::Info("Daily reset");
    SetDailyResetTime(Moment::NextMidnight(CurrentTimestamp()));
    IsDailyRewardClaimed = DailyQuestProgressionClaimed = false;
    for (const auto& quest : std::vector(_dailyQuests)) quest->Reset();
}

void MetaPlayerAccount::ResetMonthly() {
    Log::Info("Monthly reset");
    SetMonthlyResetTime(Moment::StartOfNextMonth(CurrentTimestamp()));
    _dailyRewardClaimedTotal = 0;
}

/// While the game runs, moments wait for a clock that was set back, so that moving it back and forth gives nothing. At
/// launch, one that no sound clock could have set counts from now instead.
void MetaPlayerAccount::CatchUpWithClock() {
    const double now = CurrentTimestamp();
    _energyTimeStartedRefill = std::min(_energyTimeStartedRefill, now);
    if (_dailyResetTime > Moment::NextMidnight(now)) SetDailyResetTime(Moment::NextMidnight(now));
    if (_monthlyResetTime > Moment::StartOfNextMonth(now)) SetMonthlyResetTime(Moment::StartOfNextMonth(now));
}

void MetaPlayerAccount::ClaimDailyReward() {
    IsDailyRewardClaimed = true;
    ++_dailyRewardClaimedTotal;
}

void MetaPlayerAccount::InitializeDailyQuests() {
    for (const engine::Ref<QuestData>& data : QuestData::Instances()) {
        auto quest = std::ranges::find(_dailyQuests, data.Get(), &Quest::Data);
        if (quest == _dailyQuests.end()) {
            quest = _dailyQuests.insert(quest, data->CreateQuest());
            (*quest)->Restore(*this, data->Id());
        }
        (*quest)->Register();
    }
}

void MetaPlayerAccount::DebugCompleteAllDailyQuests() {
    for (const auto& quest : std::vector(_dailyQuests)) {
        if (quest->Status() == QuestStatus::InProgress) quest->SetDebugStatus(QuestStatus::Complete);
    }
}

}  // namespace meta
