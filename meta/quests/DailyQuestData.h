#pragma once

#include "meta/quests/QuestData.h"
#include "toolkit/extensions/TimeUtils.h"

namespace meta {

/// Of a list of several materials or gears it gives one, and the next one each day.
class DailyQuestData : public QuestData {
public:
    std::span<const Resource> RewardResources() const override { return OfToday(QuestData::RewardResources()); }
    std::span<const Gear> RewardGears() const override { return OfToday(QuestData::RewardGears()); }

private:
    template <class T>
    static std::span<const T> OfToday(std::span<const T> all) {
        constexpr int DaysFromYearOneToEpoch = 719162;
        constexpr double SecondsPerDay = 86400;
        const int day = engine::ToInt(toolkit::TimeUtils::CurrentTimestamp() / SecondsPerDay + DaysFromYearOneToEpoch);
        return all.size() < 2 ? all : all.subspan(static_cast<std::size_t>(day) % all.size(), 1);
    }
};

}  // namespace meta
