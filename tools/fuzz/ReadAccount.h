#pragma once

#include "engine/host/Settings.h"
#include "meta/account/MetaPlayerAccount.h"

namespace fuzz {

/// Stores the record and plays on it as the pages would. Answers whether the account stayed usable, whatever was
/// stored, and whether what it saved reads back as the same account.
inline bool ReadAccount(const std::string& record) {
    using meta::MetaPlayerAccount;
    engine::Settings::DeleteAll();
    engine::Settings::SetString(MetaPlayerAccount::SaveKey, record);
    MetaPlayerAccount account;
    account.Load();
    for (const auto& gear : std::vector(account.Gears())) {
        gear->GetStatsUIInfos();
        account.UpgradeGear(*gear);
    }
    account.InitializeTalents();
    account.UpgradeTalent();
    account.AddEnergy(-5);
    account.AddExp(100);
    account.ClaimDailyReward();
    if (account.Energy() < 0 || account.DailyResetTime() > 1e12) return false;
    account.ResetMonthly();
    account.Save();

    MetaPlayerAccount again;
    again.Load();
    return again.ToJson() == account.ToJson();
}

}  // namespace fuzz
