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
    _days.ForgetFrom(Moment::Midnight(CurrentTimestamp()));
    SetDailyResetTime(CurrentTimestamp() + seconds);
}
void MetaPlayerAccount::DebugMonthlyResetIn(double seconds) {
    SetMonthlyResetTime(CurrentTimestamp() + seconds);
}

// The rules of days and months, whatever the clock does:
// - A calendar day pays its daily reward, and resets the daily quests, at most once in the life of the account. The
//   day in force is the one of the latest daily reset: its reward is the one claimed, whatever the clock shows since.
// - A month's calendar of rewards belongs to its month: the cards claimed on its days count from its first, in the
//   order claimed, one a day at most. A month that comes round again goes on from its own count.
// - Nothing freezes: a launch brings the day and the month that the clock shows into force, and the day pays if it
//   has not been had.
// - Forgetting never costs the day or the month in force, nor any period between it and the nearest ones had around
//   it: `_days` and `_months` remember what was had, and forget only by counting more as had, the shortest gap
//   first (see `PeriodMemory`), so that a clock wrong for many launches costs the right one at most the days between
//   the wrong clock's own.
// - A record that cannot be meant, written or spoilt by hand, is read the way that pays least, with one warning, and
//   the account is kept: a memory that is spoilt or missing counts as had all up to today, the period in force and
//   the latest period that the record shows was reached; a month's count, a reset moment or a claim that cannot be
//   read pays no more than any that it may have been.

double MetaPlayerAccount::DayInForce() {
    // The next reset is at the midnight after it, or at the last moment that can be stored.
    return Moment::Midnight(DailyResetTime() - 1);
}

double MetaPlayerAccount::MonthInForce() {
    return Moment::StartOfMonth(MonthlyResetTime() - 1);
}

void MetaPlayerAccount::ResetDaily() {
    const double now = CurrentTimestamp();
    SetDailyResetTime(Moment::NextMidnight(now));
    const double today = DayInForce();
    if (const std::optional<int> claimed = _days.Find(today)) {
        Log::Info("Back on a day that had its daily reset");
        IsDailyRewardClaimed = *claimed > 0;
        return;
    }
    Log::Info("Daily reset");
    _days.Remember(today, 0, today);
    IsDailyRewardClaimed = DailyQuestProgressionClaimed = false;
    for (const auto& quest : std::vector(_dailyQuests)) quest->Reset();
}

void MetaPlayerAccount::ResetMonthly() {
    Log::Info("Monthly reset");
    if (_monthlyResetTime) _months.Remember(MonthInForce(), _dailyRewardClaimedTotal, MonthInForce());
    SetMonthlyResetTime(Moment::StartOfNextMonth(CurrentTimestamp()));
    _dailyRewardClaimedTotal = _months.Find(MonthInForce()).value_or(0);
}

bool MetaPlayerAccount::RunDueResets() {
    const double now = CurrentTimestamp();
    const bool isNewDay = Moment::HasCome(DailyResetTime(), now);
    if (isNewDay) ResetDaily();
    const bool isNewMonth = Moment::HasCome(MonthlyResetTime(), now);
    if (isNewMonth) ResetMonthly();
    return isNewDay || isNewMonth;
}

/// A launch brings the day and the month that the clock shows into force: a reset moment further than the next one that
/// the clock gives comes from a clock that was set back, or was far ahead and has been put right.
void MetaPlayerAccount::CatchUpWithClock() {
    const double now = CurrentTimestamp();
    _energyTimeStartedRefill = std::min(_energyTimeStartedRefill, now);
    // The day in force had its reset, also in a record from before days were remembered. Its reward was claimed when
    // either the record's flag or its memory says so.
    if (_dailyResetTime) {
        IsDailyRewardClaimed = IsDailyRewardClaimed || _days.Find(DayInForce()).value_or(0) > 0;
        _days.Remember(DayInForce(), IsDailyRewardClaimed ? 1 : 0, DayInForce());
    }
    if (_dailyResetTime > Moment::NextMidnight(now)) ResetDaily();
    if (_monthlyResetTime > Moment::StartOfNextMonth(now)) ResetMonthly();
}

void MetaPlayerAccount::ClaimDailyReward() {
    IsDailyRewardClaimed = true;
    ++_dailyRewardClaimedTotal;
    _days.Remember(DayInForce(), 1, DayInForce());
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
