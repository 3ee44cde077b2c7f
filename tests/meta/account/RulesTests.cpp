/*
 * Checks the rules of the account by their numbers: energy over time, resets, levels, prices,
 * merges, talents and rewards. Each test drives the fixture's account through its public calls,
 * moves the calendar by hand where time matters, and compares the result with worked values. The
 * last test mixes the operations at random and looks after every step for a broken inventory, both
 * in the account and in the record it would save.
 */
#include "engine/core/Random.h"
#include "meta/account/Moment.h"
#include "meta/quests/QuestDataKinds.h"
#include "meta/rewards/Chest.h"
#include "tests/meta/account/AccountTest.h"

using namespace engine;
using namespace meta;

namespace {

TEST_F(AccountTest, EnergyRefillsWithTheCalendarAndNeverRunsBackward) {
    account->SetEnergy(2);
    // One energy comes every 300 seconds, up to 30: 8400 seconds bring 28 on top of the 2. The
    // last pair gives 2 again after 30 was read, so reading the energy does not store the gain.
    for (const auto& [seconds, energy] : {std::pair{299.0, 2}, {300, 3}, {8400, 30}, {4e8, 30}, {-5000, 2}}) {
        Time::SetCalendar(StartOfCalendar + seconds);
        EXPECT_EQ(account->Energy(), energy) << seconds;
    }
    Time::SetCalendar(StartOfCalendar + 400);
    // After 400 seconds one energy has come and 100 seconds of the next have passed, which leaves
    // 200.
    EXPECT_EQ(account->EnergyGainTime(), 200);
    account->AddEnergy(0);
    // Adding even nothing starts a new interval, so the 100 seconds already waited are dropped.
    EXPECT_EQ(account->EnergyGainTime(), 300);
    account->AddEnergy(32);
    // The limit of 30 holds for the refill only: 3 and 32 make 35, and there is no time left to
    // wait.
    EXPECT_EQ(account->Energy(), 35);
    EXPECT_EQ(account->EnergyFullTime(), 0);
}

TEST_F(AccountTest, ResetsFallOnTheNextMidnightAndTheNextFirstOfTheMonth) {
    struct Case {
        const char *now, *daily, *monthly;
    };
    // A moment that is itself a midnight gets the following one, as the second case shows. 2028 is
    // a leap year, so February has a 29th.
    for (const Case& c : {Case{"01/31/2026 23:59:59", "02/01/2026 00:00:00", "02/01/2026 00:00:00"},
                          Case{"02/28/2028 00:00:00", "02/29/2028 00:00:00", "03/01/2028 00:00:00"},
                          Case{"02/29/2028 12:00:00", "03/01/2028 00:00:00", "03/01/2028 00:00:00"},
                          Case{"12/31/2026 08:00:00", "01/01/2027 00:00:00", "01/01/2027 00:00:00"}}) {
        // A fresh account claims on the day before, in the same month.
        account = std::make_unique<MetaPlayerAccount>();
        account->Reset();
        Time::SetCalendar(Moment::Parse(c.now).value() - 86400);
        account->ClaimDailyReward();
        Time::SetCalendar(Moment::Parse(c.now).value());
        account->ResetDaily();
        EXPECT_EQ(account->GetDailyRewardTodayIndex(), 1);
        account->ResetMonthly();
        EXPECT_EQ(Moment::Format(account->DailyResetTime()), c.daily);
        EXPECT_EQ(Moment::Format(account->MonthlyResetTime()), c.monthly);
    }
}

TEST_F(AccountTest, ExperienceSetsTheLevelAndAnnouncesARiseOnce) {
    int rises = 0;
    account->LevelChanged.Add([&](MetaPlayerAccount&) { ++rises; });
    // A level takes 1000 experience: 999 is still level 1, and 2000 is the very start of level 3.
    // At level 50 the bar stays full.
    for (const auto& [exp, level, percent] : {std::tuple{999, 1, 0.999f}, {2000, 3, 0}, {INT_MAX, 50, 1}}) {
        account->SetExp(exp);
        EXPECT_EQ(account->Level(), level);
        EXPECT_FLOAT_EQ(account->ExpPercent(), percent);
    }
    // The level goes from 1 to 3 and then to 50, and each jump is told once, however many levels
    // it spans.
    EXPECT_EQ(rises, 2);
}

TEST_F(AccountTest, AnUpgradePaysItsPriceAndShowsWhatItChanges) {
    Gear& gun = *account->GetEquippedGear(GearType::Weapon);
    std::vector<std::string> lines;
    for (const StatLine& line : gun.GetStatsUIInfos()) lines.push_back(line.Label + ": " + line.Text);
    EXPECT_THAT(lines, testing::ElementsAre("Bullet Damage: 40 (<color=green>+3</color>)", "Bullet Critical Rate: 10 %",
                                            "Max Health: 0 (<color=green>+2</color>)"));
    account->SetGold(10000);
    account->AddResource(Material(), 100);
    // Nine of the twelve calls take effect. The step from level n costs 150 times n gold and n
    // material, and 1 to 9 add up to 45. Enough of both is left for a tenth, so the level limit
    // stops it and not the price.
    for (int i = 0; i < 12; ++i) account->UpgradeGear(gun);
    EXPECT_EQ(gun.Level(), 10);
    EXPECT_EQ(account->Gold(), 10000 - 150 * 45);
    EXPECT_EQ(account->GetResource(&Material())->Amount(), 100 - 45);
    EXPECT_EQ(MetaData::Instance().GetGearCosts(Gear("WEAPON.Gun", 0, 21, 4)).Gold, 4150);
}

TEST_F(AccountTest, AMergeTakesOverTheSlotOfAConsumedGear) {
    const auto worn = account->GetEquippedGear(GearType::Weapon);
    const auto target = account->AddGear(*worn), other = account->AddGear(*worn);
    // One gear given as both of the consumed ones is refused: the three starting gears and the two
    // copies are all still there.
    account->MergeGear(*target, *other, *other);
    EXPECT_EQ(account->Gears().size(), 5u);
    account->MergeGear(*target, *other, *worn);
    EXPECT_EQ(account->GetEquippedGear(GearType::Weapon), target);
    EXPECT_EQ(target->Rarity(), Rarity::Uncommon);
}

TEST_F(AccountTest, TalentsNeedGoldALevelEachAndAPlaceInTheOrder) {
    account->InitializeTalents();
    account->SetGold(9000);
    // The second call fails at level 1 and the third succeeds at level 9. The fourth fails with
    // the same level and 6600 gold left, and a refused call costs nothing.
    for (const auto& [level, count] : {std::pair{1, 1}, {1, 1}, {9, 2}, {9, 2}}) {
        account->SetLevel(level);
        account->UpgradeTalent();
        EXPECT_EQ(account->GetTalentUpgradeCount(), count);
    }
    EXPECT_EQ(account->Gold(), 9000 - 800 - 1600);
}

TEST_F(AccountTest, ARewardNumbersOnlyThePartsThatItHas) {
    Reward reward;
    reward.GemCount = 5;
    // An amount of 0 counts as no part, so the gems are part 0 and the gear is part 1.
    reward.Resource = Resource(Material(), 0);
    reward.Gear = Gear(GearKind("Horn"), Gear::NoId, Rarity::Rare);
    EXPECT_EQ(reward.GetSubRewardCount(), 2);
    reward.Claim(*account, 1);
    // Claiming part 1 hands over the gear alone, and the 5 gems stay out.
    EXPECT_EQ(account->Gem(), 100);
    EXPECT_EQ(account->Gears().back()->ToString(), "#3 (Rare) HORN.Horn lv.1");
}

TEST_F(AccountTest, NoSequenceOfOperationsBreaksTheInventory) {
    const Chest chest(Content::Load<ChestData>("test/Box"));
    // The pointer is returned by value, so a gear drawn here outlives its removal from the
    // account.
    const auto any = [&] { return account->Gears()[Random().Range(0, static_cast<int>(account->Gears().size()))]; };
    int merges = 0;
    // Saves from inside the merge event, so the record is also written while the merge call is
    // still running.
    account->GearMerged.Add([&](MetaPlayerAccount& merged, Gear&) { ++merges, merged.Save(); });

    for (int step = 0; step < 4000; ++step) {
        const auto gear = any();
        const int gold = account->Gold();
        // The upper bound is left out, as in the index above: 0 to 7 come up, and three of the
        // eight lead to a merge.
        switch (Random().Range(0, 8)) {
            case 0: account->AddGold(Random().Range(-300, 1200)); break;
            case 1:
                if (account->Gears().size() > 12 || !chest.CanOpen(*account)) break;
                chest.Open(*account);
                ASSERT_EQ(account->Gold(), gold - 500);
                break;
            case 2: account->UpgradeGear(*gear); break;
            case 3: account->Equip(gear.get()); break;
            case 4:
                if (account->Gears().size() < 9) break;
                account->RemoveGear(*gear);
                // The gear is no longer in the account: wearing it must not bring its id into the
                // record, and upgrading it must not cost gold.
                account->Equip(gear.get());
                account->UpgradeGear(*gear);
                ASSERT_EQ(account->Gold(), gold);
                break;
            // The draws may repeat a gear or not fit together, so many calls have to be refused.
            // The count at the end makes sure that some went through.
            default: account->MergeGear(*gear, *any(), *any());
        }
        ASSERT_GE(account->Gold(), 0);
        // A material that is used up has to leave the list rather than stay with 0.
        for (const auto& material : account->Resources()) ASSERT_GT(material->Amount(), 0);
        // The worn ids are taken from the written record, so a slot that still names a consumed or
        // removed gear shows up here.
        const Value record = Value::Parse(account->ToJson());
        for (const Value& id : record.Get("_equippedGearIDs").AsList())
            ASSERT_TRUE(id.AsInt() == -1 || account->GetGear(id.AsInt()));
    }
    EXPECT_GT(merges, 5);
}

}  // namespace
