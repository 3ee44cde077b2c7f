/*
 * Hands out all rewards of one day, then marks it claimed and saves once, since Reward::Claim
 * leaves saving to its caller.
 */
#include "meta/rewards/DailyReward.h"

#include "meta/account/MetaPlayerAccount.h"

namespace meta {

void DailyReward::Describe(engine::Type<DailyReward>& type) {
    type.Field("Rewards", &DailyReward::Rewards).Required();
}

void DailyReward::Claim(MetaPlayerAccount& account) const {
    if (account.IsDailyRewardClaimed) return;
    for (const Reward& reward : Rewards) reward.Claim(account);
    account.ClaimDailyReward();
    account.Save();
}

}  // namespace meta
