#pragma once

#include <set>

#include "meta/account/Moment.h"
#include "meta/account/PeriodMemory.h"
#include "meta/items/Gear.h"
#include "meta/items/Resource.h"
#include "meta/quests/DailyQuest.h"
#include "meta/rewards/DailyReward.h"
#include "meta/talents/Talent.h"

namespace meta {

/// The members of `MetaPlayerAccount` that are stored, and their text.
class AccountRecord {
public:
    static constexpr int MaxLevel = 50;
    /// Level L begins at this times L - 1.
    static constexpr int ExpPerLevel = 1000;
    static constexpr int MaxExp = MaxLevel * ExpPerLevel;

    /// Compact JSON. What was read from it is written again as the same text.
    std::string ToJson() const;

    int Key1 = 0, Key2 = 0;
    bool DailyFreeChestOpened = false;
    /// Today's reward for claiming the daily quests was taken.
    bool DailyQuestProgressionClaimed = false;
    bool IsDailyRewardClaimed = false;

protected:
    /// Members that the text lacks keep their values; values out of range are brought into it.
    /// Throws a `ValueError`, with some members read already, when the text is not a record.
    void ReadJson(std::string_view text, MetaPlayerAccount& account);

    int _level = 1;
    int _exp = 0;
    /// The energy when the refill started, or the energy itself while none runs.
    int _energyBase = 0;
    /// Negative while no refill runs.
    double _energyTimeStartedRefill = -1;
    int _gold = 0;
    int _gem = 0;
    std::array<int, GearTypeCount> _equippedGearIDs{Gear::NoId, Gear::NoId, Gear::NoId, Gear::NoId, Gear::NoId};
    // Shared, because thumbnails and popups may hold an item after it has left its list.
    std::vector<std::shared_ptr<Gear>> _gears;
    std::vector<std::shared_ptr<Resource>> _resources;
    std::vector<int> _chaptersProgress;
    std::set<std::string> _chaptersSubRewardsClaimed;
    std::vector<std::shared_ptr<Talent>> _talents;
    std::vector<std::shared_ptr<DailyQuest>> _dailyQuests;
    /// Unset until the first reset.
    std::optional<double> _dailyResetTime, _monthlyResetTime;
    /// The cards claimed in the month in force, the month before `_monthlyResetTime`.
    int _dailyRewardClaimedTotal = 0;
    /// The days whose daily reset ran, each with 1 once its reward was claimed, so that a day that the clock brings
    /// round again neither pays nor resets the daily quests twice.
    PeriodMemory _days{RememberedRuns, 1, Moment::Midnight, Moment::NextMidnight};
    /// The cards claimed in each month that was in force, so that a month goes on from its own count.
    PeriodMemory _months{RememberedRuns, DailyReward::LongestMonth, Moment::StartOfMonth, Moment::StartOfNextMonth};
    static constexpr size_t RememberedRuns = 40;

private:
    void ReadBlock(const engine::Value& block, MetaPlayerAccount& account);
    /// The reset moments, the month's count, the day's claim and the memory of days and months. Whatever of them
    /// cannot be meant is read the way that pays least, with one warning.
    void ReadDays(const engine::Value& record);
};

}  // namespace meta
