/*
 * Feeds account records of many shapes through the settings and checks both what the account makes
 * of them and what it stores in return. Most tests put a text under the save key, let a new
 * account load it, then compare its state, its JSON and the stored keys. Others write and query
 * the settings database with SQL, which reaches value types that a text setter cannot. The last
 * one saves over and over under a lowered file size limit.
 */
#include <sys/resource.h>

#include <random>

#include "engine/core/Files.h"
#include "engine/host/Settings.h"
#include "tests/meta/account/AccountTest.h"
#include "tests/support/SettingsFileEdit.h"
#include "tools/fuzz/ReadAccount.h"

using namespace engine;
using namespace meta;
using testing::HasSubstr;

namespace {

// The fields stand in the order in which ToJson writes them, since the round trip compares plain
// text. The fraction of the refill time has to come back digit for digit.
constexpr const char* FullRecord =
    R"({"serializationData":{"_chaptersSubRewardsClaimed":["0.2.1"],"_dailyQuests":[{"class":"MergeGearQuest",)"
    R"("_dataId":"Gone","_status":1,"_currentMergeCount":2}]},"_level":3,"_exp":2500,"_energyBase":7,)"
    R"("_energyTimeStartedRefill":1772452700.1234567,"_gold":12,"_gem":5,"Key1":1,"Key2":2,"DailyFreeChestOpened":true,)"
    R"("_equippedGearIDs":[7,-1,-1,-1,-1],"_gears":[{"_dataId":"WEAPON.Gun","_id":7,"_level":12,"_rarity":1}],)"
    R"("_resources":[{"_dataId":"RESOURCE.Sap","_amount":4}],"_chaptersProgress":[30,4],)"
    R"("_talents":[{"_dataId":"Forgotten","_level":2}],"DailyQuestProgressionClaimed":true,)"
    R"("_dailyResetTime":"03/03/2026 00:00:00","_monthlyResetTime":"","_dailyRewardClaimedTotal":2,"IsDailyRewardClaimed":true,)"
    R"("_dailyResetDays":[["02/27/2026 00:00:00","03/01/2026 00:00:00",1],["03/02/2026 00:00:00","03/02/2026 00:00:00",0]],)"
    R"("_monthlyRewardsClaimed":[["01/01/2026 00:00:00","01/01/2026 00:00:00",12]]})";

class RecordTest : public AccountTest {
protected:
    // The text is stored first because Load reads it from the settings. The account held before is
    // destroyed here, so references to it and handlers added to it do not carry over.
    void LoadFrom(const std::string& text) {
        Settings::SetString(MetaPlayerAccount::SaveKey, text);
        account = std::make_unique<MetaPlayerAccount>();
        account->Load();
    }

    /// Reads everything that the pages read.
    void ExpectUsable() {
        EXPECT_GE(account->Energy(), 0);
        // A tolerance of 0.5 around 0.5 means the range from 0 to 1, and a NaN fails it.
        EXPECT_NEAR(account->ExpPercent(), 0.5f, 0.5f);
        EXPECT_GT(account->DailyResetTime() + account->MonthlyResetTime(), 0);
        // The results are dropped: the calls only have to get through with whatever gears the
        // record left.
        for (const auto& gear : account->Gears()) gear->GetStatsUIInfos(), account->CanUpgradeGear(*gear);
        account->InitializeTalents();
        account->UpgradeTalent();
    }
};

TEST_F(RecordTest, ARecordIsWrittenBackAsTheSameTextWithWhatIsUnknownKept) {
    LoadFrom(FullRecord);
    EXPECT_EQ(account->ToJson(), FullRecord);
    EXPECT_FALSE(WasLogged("obsolete"));
    EXPECT_EQ(account->GetTalentUpgradeCount(), 2);
    // Numbering goes on after the loaded gear: it has id 7, so the new one gets 8.
    EXPECT_EQ(account->AddGear(Gear(GearKind("Horn"), Gear::NoId))->Id(), 8);
}

// The program sits in build/PRESET/bin of the source folder.
TEST_F(RecordTest, EverySeedOfTheFuzzTargetStaysUsableAndReadsBackAsSaved) {
    const std::filesystem::path seeds =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "../../../tools/fuzz/seeds/account";
    int count = 0;
    for (const auto& seed : std::filesystem::directory_iterator(seeds)) {
        EXPECT_TRUE(fuzz::ReadAccount(ReadFile(seed.path()))) << seed.path().filename();
        ++count;
    }
    // An empty folder would pass the loop without a single check.
    EXPECT_GE(count, 3);
}

TEST_F(RecordTest, AnOlderRecordLoadsAndIsStoredInTheNewForm) {
    LoadFrom(R"({"serializationData":{"_chaptersRewardsClaimed":["0.1.0"]},"_gold":9,"_unknown":[1]})");
    EXPECT_EQ(account->Gold(), 9);
    EXPECT_TRUE(account->IsChapterSubRewardClaimed(0, 1, 0));
    // The test never calls Save: loading alone has already stored the claim under its new key.
    EXPECT_THAT(Settings::GetString("Account"), HasSubstr(R"("_chaptersSubRewardsClaimed":["0.1.0"])"));
}

TEST_F(RecordTest, ValuesOutOfRangeAreBroughtIntoIt) {
    // Level 900 becomes 50 and gold 1e30 becomes INT_MAX. Of the seven equipped ids five places
    // remain, and only the shell, id 2 in the third place, stays on: 9 names no gear, 1 has the
    // kind "WEAPON.Gone", and 0 is a weapon in the second place.
    LoadFrom(R"({"_level":900,"_exp":-5,"_gold":1e30,"_energyBase":-3,"_energyTimeStartedRefill":"NaN",
        "_equippedGearIDs":[1,0,2,9,9,9,9],"_dailyResetTime":"02/30/2026 00:00:00","_monthlyResetTime":"soon",
        "_gears":[{"_dataId":"WEAPON.Gun","_id":0,"_level":99,"_rarity":9},{"_dataId":"WEAPON.Gone","_id":1},
                  {"_dataId":"ELYTRA.Shell","_id":2,"_level":-1,"_rarity":-1}]})");
    EXPECT_EQ(account->Level(), 50);
    EXPECT_EQ(account->Gold(), INT_MAX);
    EXPECT_EQ(account->GetGear(0)->ToString(), "#0 (Legendary) WEAPON.Gun lv.50");
    EXPECT_THAT(account->ToJson(), HasSubstr(R"("_equippedGearIDs":[-1,-1,2,-1,-1])"));
    ExpectUsable();
}

TEST_F(RecordTest, AnUnreadableRecordIsKeptAsideAndANewAccountStarts) {
    ExpectError("cannot be read");
    int number = 0;
    // The first text is the record cut off after 300 characters, in the middle of its JSON.
    for (const std::string& text : std::vector<std::string>{std::string(FullRecord, 300), "", "[1]",
                                                            R"({"_gold":"many"})", R"({"_level":9,"_gears":[3]})"}) {
        LoadFrom(text);
        // The first copy has no number and the next ones count from 2, up to
        // "Account.Unreadable5". An absent key reads as "?" and so differs from the text.
        EXPECT_EQ(Settings::GetString("Account.Unreadable" + (++number == 1 ? "" : std::to_string(number)), "?"), text);
        // This holds for the last text too, which gives level 9 before its bad gear list: a record
        // is refused as a whole, not taken up to the fault.
        EXPECT_EQ(account->Level(), 1);
        EXPECT_THAT(Settings::GetString("Account"), HasSubstr(R"("_equippedGearIDs":[0,1,2,-1,-1])"));
        ExpectUsable();
    }
}

TEST_F(RecordTest, AnUnreadableTextIsKeptAsideOnceHoweverOftenItIsMet) {
    ExpectError("cannot be read");
    // Five loads of two different texts may leave two copies. A repeat has to be found among all
    // kept copies, not just the latest one.
    for (const char* text : {"[1]", "[2]", "[1]", "[1]", "[2]"}) LoadFrom(text);
    EXPECT_EQ(Settings::GetString("Account.Unreadable"), "[1]");
    EXPECT_EQ(Settings::GetString("Account.Unreadable2"), "[2]");
    EXPECT_FALSE(Settings::HasKey("Account.Unreadable3"));
    EXPECT_TRUE(WasLogged(R"(It is kept as "Account.Unreadable2" already)"));
}

// Whatever another program stored as the record, it is kept aside as it was, type and bytes, and once: kept copies
// deleted by hand, which leave holes in the numbers, change neither.
TEST_F(RecordTest, AnUnreadableCellIsKeptAsStoredAndOnceWhateverNumbersAreFree) {
    ExpectError("cannot be read");
    // These are SQL literals, pasted into the statements as they stand, so the quotes belong to
    // them. The first two are different doubles that would become one if written with few digits.
    const std::vector<std::string> cells{"0.30000000000000004",
                                         "0.3",
                                         "1.7976931348623157e308",
                                         "1099511627776",
                                         "-9223372036854775808",
                                         "x''",
                                         "x'00ff00'",
                                         "x'5b315d'",
                                         "'[1]'",
                                         "NULL",
                                         "''",
                                         "'[2]'"};
    // It begins with the column name so that the query over pairs can put "a." or "b." in front.
    constexpr const char* Kept = "key GLOB 'Account.Unreadable*'";
    // The case that was seen first: the text in the second key, the first deleted.
    struct Step {
        std::string Cell;
        bool DeletesOne;
    };
    std::vector<Step> steps{{"'[1]'", false}, {"'[2]'", false}, {"'[2]'", true}};
    // The seed is fixed and the standard defines the numbers of mt19937, so a failing sequence
    // comes back on the next run.
    std::mt19937 random(28);
    for (int step = 0; step < 40; ++step) {
        steps.push_back({cells[random() % cells.size()], random() % 3 == 0});
    }
    for (const auto& [cell, deletesOne] : steps) {
        SCOPED_TRACE(cell);
        const auto keys = Settings::KeysStartingWith(MetaPlayerAccount::UnreadableKey);
        // With no copy kept there is nothing to delete, and the remainder below would divide by
        // zero.
        if (deletesOne && !keys.empty()) {
            const std::string& gone = keys[random() % keys.size()];
            EditSettingsFile(DataFolder(), fmt::format("DELETE FROM settings WHERE key = '{}'", gone));
        }
        // Settings::SetString would store text, so the cell goes in through SQL to keep its own
        // type.
        EditSettingsFile(DataFolder(), "INSERT OR REPLACE INTO settings VALUES('Account', " + cell + ")");
        account = std::make_unique<MetaPlayerAccount>();
        account->Load();
        // IS also matches NULL with NULL, which = does not. The types are compared as well because
        // SQLite holds an integer and a real of the same value to be equal.
        EXPECT_EQ(AskSettingsFile(DataFolder(), fmt::format("SELECT COUNT(*) FROM settings WHERE {} AND "
                                                            "typeof(value) = typeof({}) AND value IS {}",
                                                            Kept, cell, cell)),
                  "1");
        // Lists kept copies that share type and value with another. The order of the keys takes
        // each pair once and never a row with itself.
        EXPECT_EQ(AskSettingsFile(DataFolder(), fmt::format("SELECT group_concat(a.key) FROM settings a, settings b "
                                                            "WHERE a.{} AND b.{} AND a.key < b.key AND "
                                                            "typeof(a.value) = typeof(b.value) AND a.value IS b.value",
                                                            Kept, Kept)),
                  "");
        EXPECT_EQ(account->Level(), 1);
    }
}

// Under a limit on file size that leaves room for the settings, every save of the account lands at the end of its
// frame: the write-ahead log is emptied into the file as it grows, and again when a write finds no room.
TEST_F(RecordTest, EverySaveLandsUnderALimitOnFileSizeThatLeavesRoomForTheSettings) {
    namespace fs = std::filesystem;
    struct Case {
        rlim_t Limit;
        int Saves;
    };
    // A full inventory, as a player of some months has.
    for (int gear = 0; gear < 60; ++gear) account->AddGear(Gear(GearKind("Gun"), Gear::NoId));
    rlimit normal;
    getrlimit(RLIMIT_FSIZE, &normal);
    const fs::path log = DataFolder() / "settings.db-wal";
    // The log is emptied often enough for the first; the second is reached before that.
    for (const Case& c : {Case{1'000'000, 5000}, Case{100'000, 400}}) {
        SCOPED_TRACE(fmt::format("{} bytes", c.Limit));
        // Only the soft limit is lowered. A process without privileges could not raise the hard
        // one again, and the old limit has to come back after the loop.
        const rlimit limit{c.Limit, normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::uintmax_t largestLog = 0;
        for (int save = 1; save <= c.Saves; ++save) {
            // The gold differs with each save, so the stored record tells which save reached the
            // file.
            account->SetGold(save);
            account->Save();
            RunFrames();
            largestLog = std::max(largestLog, fs::file_size(log));
            if (save % 200 == 0 || save == c.Saves) {
                // The comma closes the number: without it, a search for 200 would also accept
                // 2000.
                ASSERT_THAT(AskSettingsFile(DataFolder(), "SELECT value FROM settings WHERE key = 'Account'"),
                            HasSubstr(fmt::format(R"("_gold":{},)", save)));
            }
        }
        setrlimit(RLIMIT_FSIZE, &normal);
        EXPECT_FALSE(WasLogged("could not be saved"));
        EXPECT_LT(largestLog, 512'000u);
    }
    EXPECT_GT(Settings::GetString(MetaPlayerAccount::SaveKey).size(), 4000u);
}

}  // namespace
