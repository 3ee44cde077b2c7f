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
    _dailyResetTime = Moment::Clamped(timestamp);
}
void MetaPlayerAccount::SetMonthlyResetTime(double timestamp) {
    _monthlyResetTime = Moment::Clamped(timestamp);
}
void MetaPlayerAccount::DebugDailyResetIn(double seconds) {
    // So that the reset runs even on a day that had one.
    _dailyResetDays.erase(_dailyResetDays.lower_bound(Moment::Midnight(CurrentTimestamp())), _dailyResetDays.end());
    SetDailyResetTime(CurrentTimestamp() + seconds);
}
void MetaPlayerAccount::DebugMonthlyResetIn(double seconds) {
    SetMonthlyResetTime(CurrentTimestamp() + seconds);
}

void MetaPlayerAccount::ResetDaily() {
    const double now = CurrentTimestamp();
    SetDailyResetTime(Moment::NextMidnight(now));
    // A clock moved ahead and back brings a day round again. It paid when it first came, and pays nothing now.
    if (!RememberResetDay(now)) {
        Log::Info("Back on a day that had its daily reset");
        return;
    }
    Log::Info("Daily reset");
    IsDailyRewardClaimed = DailyQuestProgressionClaimed = false;
    for (const auto& quest : std::vector(_dailyQuests)) quest->Reset();
}

bool MetaPlayerAccount::RememberResetDay(double timestamp) {
    if (!_dailyResetDays.insert(Moment::Clamped(Moment::Midnight(timestamp))).second) return false;
    if (_dailyResetDays.size() > RememberedDays) _dailyResetDays.erase(_dailyResetDays.begin());
    return true;
}

void MetaPlayerAccount::ResetMonthly() {
    Log::Info("Monthly reset");
    SetMonthlyResetTime(Moment::StartOfNextMonth(CurrentTimestamp()));
    _dailyRewardClaimedTotal = 0;
}

namespace {

/// A moment more than a period past the next one that the clock gives comes from a clock that was far ahead and has
/// been put right: it counts from now. A nearer one is left to come, so that a clock moved a period ahead and back
/// gains nothing; the days that had their reset are remembered against longer trips.
void CatchUp(std::optional<double>& moment, double now, double (*next)(double)) {
    if (moment > next(next(now))) moment = Moment::Clamped(next(now));
}

}  // namespace

/// While the game runs, moments wait for a clock that was set back. At launch, they catch up with a clock put right.
void MetaPlayerAccount::CatchUpWithClock() {
    const double now = CurrentTimestamp();
    _energyTimeStartedRefill = std::min(_energyTimeStartedRefill, now);
    // The day before the next reset had its own, also in a record from before days were remembered.
    if (_dailyResetTime) RememberResetDay(*_dailyResetTime - 1);
    CatchUp(_dailyResetTime, now, Moment::NextMidnight);
    CatchUp(_monthlyResetTime, now, Moment::StartOfNextMonth);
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
