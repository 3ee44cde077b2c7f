#pragma once

#include "meta/rewards/Reward.h"

namespace meta {

/// All that one day of the login calendar gives.
class DailyReward {
public:
    /// The calendar needs so many days.
    static constexpr int LongestMonth = 31;

    static void Describe(engine::Type<DailyReward>& type);

    /// Gives it, marks today as claimed and saves. Does nothing when today is claimed already.
    void Claim(MetaPlayerAccount& account) const;

    std::vector<Reward> Rewards;
};

}  // namespace meta
