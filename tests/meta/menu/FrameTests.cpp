/*
 * Drives the shipped menu from its launch and checks what the player sees against what the account
 * stores. The usual path is StoreAccount, then OpenMenu, whose scene load picks the record up,
 * then a change to the account, the clock or a button, and some frames before the result is read.
 * Log lines and the text saved in Settings serve as evidence where the screen shows nothing. The
 * marker test at the end needs no menu and places bare markers instead.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "engine/host/Screen.h"
#include "engine/host/Settings.h"
#include "game/run/Game.h"
#include "game/run/GameSettings.h"
#include "meta/account/Moment.h"
#include "meta/catalogue/MetaData.h"
#include "meta/menu/frame/UITodoMarker.h"
#include "tests/meta/menu/MenuTest.h"

using namespace engine;
using namespace meta;
using game::GameSettings;

TEST_F(MenuTest, OnlyTheFirstLaunchChoosesGraphicsByTheBenchmark) {
    using Level = GameSettings::SpecLevelType;
    // Initialised once for all three launches, so the passes share their settings and just the
    // first reports is_first_time: True.
    GameSettings::StaticInitialize();
    struct Case {
        int fps;
        Level level;
        const char* report;
    };
    for (const Case& c :
         {Case{35, Level::Medium, "30-55, is_first_time: True"}, Case{60, Level::VeryHigh, "55+, is_first_time: False"},
          Case{15, Level::VeryLow, "10-20, is_first_time: False"}}) {
        StoreAccount();
        SetFps(c.fps);
        Scenes::Load(0);
        ASSERT_TRUE(RunUntil([] { return Scenes::Find("StartUp"); }));
        // The wait for the node to appear comes first; without it, this one could end before the
        // scene has loaded.
        ASSERT_TRUE(RunUntil([] { return !Scenes::Find("StartUp"); }));
        EXPECT_EQ(GameSettings::Instance().SpecLevel(), c.level);
        // The level follows the rate at each launch, 60 to VeryHigh and 15 to VeryLow, while the
        // quality stays at the Medium that 35 gave at first.
        EXPECT_EQ(GameSettings::Instance().GraphicsQuality(), GameSettings::GraphicsQualityType::Medium);
        EXPECT_TRUE(WasLogged(c.report));
        EXPECT_EQ(Scenes::Active().Name(), "Main");
    }
}

TEST_F(MenuTest, DamagedSettingsStillGiveAPlayableMenu) {
    StoreAccount();
    // StoreAccount has also marked the player as not new, so the menu meets a returning player
    // without a record.
    Settings::DeleteKey(MetaPlayerAccount::SaveKey);
    Settings::SetInt("ChapterSelected", 77);
    OpenMenu();
    EXPECT_EQ(Account().GetEquippedGears().size(), 3u);
    // 77 lies past the last chapter and is brought down to the last index.
    EXPECT_EQ(Menu().ChapterSelected(), std::ssize(MetaData::Instance().GameChapters()) - 1);

    ExpectError("GameTutorialsDone incorrect format");
    ExpectError("expected");
    // Text that does not parse becomes an empty list; text that parses into something other than a
    // list is kept but counts as nothing done.
    for (const auto& [text, kept] : {std::pair{"[0", "[]"}, {"null", "null"}, {"{}", "{}"}}) {
        Menu().SetGameTutorialsDone(text);
        EXPECT_FALSE(Menu().IsGameTutorialDone(0));
        EXPECT_EQ(Menu().GameTutorialsDone(), kept);
    }
    // Starts from the {} that the loop left. The repeated 2 is stored once, and the list comes out
    // in ascending order.
    for (const int chapter : {2, 0, 2}) Menu().SetGameTutorialDone(chapter);
    EXPECT_EQ(Menu().GameTutorialsDone(), "[0,2]");
}

TEST_F(MenuTest, ARecordThatLostItsGearStillGetsThroughTheTutorialAndARun) {
    // The worn ids lead to no usable gear: 0 belongs to WEAPON.gone and 9 to nothing. All three
    // slots must still be filled, the weapon and elytra with gear the record does not hold.
    StoreAccount(R"({"_level": 7, "_energyBase": 0, "_equippedGearIDs": [0, 9],
        "_gears": [{"_dataId": "WEAPON.gone", "_id": 0}, {"_dataId": "HORN.stag-antlers", "_id": 1},
                   {"_dataId": "HORN.stag-antlers", "_id": 1}]})");
    OpenMenu();
    std::vector<std::string> worn;
    for (const auto& gear : Account().GetEquippedGears()) worn.push_back(gear->DataId());
    EXPECT_THAT(worn, testing::ElementsAre("WEAPON.seed-carbine", "HORN.stag-antlers", "ELYTRA.azure-elytra"));
    // Both antlers came in with id 1; told apart by that id alone, the second would count as worn
    // too.
    EXPECT_FALSE(Account().IsEquipped(*Account().Gears()[1]));
    RunFor(1);
    Find("EquipmentTab").GetComponent<Toggle>()->SetIsOn(true);
    ASSERT_TRUE(RunUntil([] { return Find("PickWeapon").IsActiveSelf(); }));

    StartRun();
    QuitRun();
    EXPECT_EQ(Account().Level(), 7);
}

TEST_F(MenuTest, TheTutorialGivesWhatItsStepsCostAndTakesNoEnergyAway) {
    // These _gears replace the default ones and so lack the carbine's level 2; with them the menu
    // is in its tutorial.
    StoreAccount(R"({"_energyBase": 42, "_resources": [{"_dataId": "RESOURCE.pine-resin", "_amount": 5}],
        "_gears": [{"_dataId": "WEAPON.seed-carbine", "_id": 0}, {"_dataId": "HORN.rhino-horn", "_id": 1},
                   {"_dataId": "ELYTRA.azure-elytra", "_id": 2}]})");
    OpenMenu();
    ASSERT_TRUE(Menu().IsMetaTutorial());
    EXPECT_EQ(Account().Energy(), 42);
    EXPECT_EQ(Account().Resources()[0]->Amount(), 5);
    for (const GearType type : {GearType::Weapon, GearType::Elytra}) {
        Account().UpgradeGear(*Account().GetEquippedGear(type));
        EXPECT_EQ(Account().GetEquippedGear(type)->Level(), 2);
    }
    EXPECT_TRUE(Account().UpgradeTalent());
    // Two gear upgrades and a talent use up what was given, with nothing left over.
    EXPECT_EQ(Account().Gold(), 0);

    // A run cuts it short, between two steps: neither it nor its blocker comes back.
    StartRun();
    QuitRun();
    EXPECT_FALSE(Menu().IsMetaTutorial());
    EXPECT_FALSE(Find("Tutorial").IsActiveSelf());
    // Asked directly, since Find dereferences its result and cannot report a missing node.
    EXPECT_EQ(Menu().GetNode().FindDescendant("Blocker"), nullptr);
}

TEST_F(MenuTest, TheLevelUpPopupListensAlsoAfterAFirstLaunch) {
    OpenMenu();
    // No account is stored, so the launch goes on into a run without the play button.
    ASSERT_TRUE(RunUntil([] { return game::Game::HasInstance() && game::Game::Instance().Stage(); }));
    RunFor(2);
    QuitRun();
    Account().AddExp(MetaPlayerAccount::ExpPerLevel);
    EXPECT_TRUE(RunUntil([] { return IsOpen("LevelUp"); }));
}

TEST_F(MenuTest, TheCalendarPaysOnceADayAndNothingPastItsEnd) {
    StoreAccount(R"({"IsDailyRewardClaimed": false, "_dailyRewardClaimedTotal": 0})");
    OpenMenu();
    ASSERT_TRUE(IsOpen("DailyRewards"));
    for (int tap = 0; tap < 2; ++tap) Click("DailyRewards/Claim");
    EXPECT_EQ(Account().Gold(), MetaData::Instance().DailyRewards()[0].Rewards[0].GoldCount);
    EXPECT_EQ(Account().GetDailyRewardTodayIndex(), 0);
    RunFor(1);
    EXPECT_FALSE(IsOpen("DailyRewards"));

    Click("Calendar");
    // The popup is already open when the clock lands exactly on the reset time, so it has to offer
    // the second day by itself.
    Time::SetCalendar(Account().DailyResetTime());
    RunFrames(2);
    EXPECT_TRUE(Find("DailyRewards/Claim").IsActiveSelf()) << "midnight has passed";
    EXPECT_TRUE(Find("Day2/Today").IsActiveSelf());

    // Claims made straight on the account run past the last day. After the next reset the reward
    // is unclaimed again, so it is the calendar's end that hides the button.
    for (int day = 0; day < 30; ++day) Account().ClaimDailyReward();
    Time::SetCalendar(Account().DailyResetTime());
    RunFrames(2);
    EXPECT_FALSE(Account().IsDailyRewardClaimed);
    EXPECT_FALSE(Find("DailyRewards/Claim").IsActiveSelf());
}

// The day's reset waits for the quests, so that its save holds them, and comes before the calendar asks what is due.
TEST_F(MenuTest, ALaunchOnANewDaySavesItsResetWithTheQuestsAndOpensTheCalendar) {
    StoreAccount(R"({"_dailyResetTime": "03/02/2026 00:00:00"})");
    OpenMenu();
    // The default record has today's reward claimed, so the popup opens because the reset has
    // cleared that claim.
    EXPECT_TRUE(IsOpen("DailyRewards"));
    const std::string stored = Settings::GetString(MetaPlayerAccount::SaveKey);
    EXPECT_THAT(stored, testing::HasSubstr(R"("_dailyResetTime":"03/03/2026 00:00:00")"));
    for (const auto& quest : Account().DailyQuests()) EXPECT_THAT(stored, testing::HasSubstr(quest->DataId()));
    // An empty quest list would let the loop above pass without checking anything.
    EXPECT_GT(Account().DailyQuests().size(), 0);
}

TEST_F(MenuTest, AClockPastTheYear9999RunsNoResetAndSavesNothing) {
    StoreAccount(R"({"_dailyResetTime": "12/31/9999 23:59:59", "_monthlyResetTime": "12/31/9999 23:59:59"})");
    // The clock is past both stored reset times, but no later date is left to move them to; a
    // reset run here would be due again on the next frame.
    Time::SetCalendar(Moment::Latest + 3600);
    OpenMenu();
    const int saves = LoggedCount("Saved PlayerAccount");
    RunFrames(10);
    EXPECT_EQ(LoggedCount("Saved PlayerAccount"), saves);
    EXPECT_FALSE(WasLogged("Daily reset") || WasLogged("Back on a day") || WasLogged("Monthly reset"));
}

TEST_F(MenuTest, AMonthlyResetOnItsOwnIsSaved) {
    StoreAccount();
    OpenMenu();
    Account().DebugMonthlyResetIn(10);
    Account().Save();
    const int resets = LoggedCount("Monthly reset"), dailyResets = LoggedCount("Daily reset");
    // 20 passes the monthly reset set 10 ahead. The unchanged daily count shows that the save
    // below is owed to the monthly reset alone.
    Time::SetCalendar(Time::Calendar() + 20);
    RunFrames(2);
    EXPECT_EQ(LoggedCount("Monthly reset"), resets + 1);
    EXPECT_EQ(LoggedCount("Daily reset"), dailyResets);
    EXPECT_THAT(Settings::GetString(MetaPlayerAccount::SaveKey),
                testing::HasSubstr(Moment::Format(Moment::StartOfNextMonth(Time::Calendar()))));
}

TEST_F(MenuTest, TheTopBarCountsToTheLastValueAndShowsEachChangeOnce) {
    StoreAccount(R"({"_gold": 1000})");
    OpenMenu();
    // From 1000, these give +500, no change and -1200, thus two new children beside the one that
    // stays.
    for (const int gold : {1500, 1500, 300}) {
        Account().SetGold(gold);
        Account().Save();
        RunFrames(3);
    }
    const Node& changes = Find("GoldChanges");
    ASSERT_EQ(changes.ChildCount(), 3);
    EXPECT_EQ(changes.Child(1).GetComponent<Label>()->Text(), "+500");
    EXPECT_EQ(changes.Child(2).GetComponent<Label>()->Text(), "-1 200");
    EXPECT_NEAR(changes.Child(2).LocalPosition().y, changes.Child(1).LocalPosition().y - 10, 0.01f);
    RunFor(1.5);
    EXPECT_EQ(changes.ChildCount(), 1);
    EXPECT_EQ(Find("TopBar/Gold/Label").GetComponent<Label>()->Text(), "300");
}

TEST_F(MenuTest, BarsKeepOutOfTheUnsafeEdgesOfATallScreen) {
    Screen::SetDevice(1080, 2400, 0.05f, 0);
    StoreAccount();
    OpenMenu();
    // Corner 0 gives the lower edge and corner 1 the upper.
    const auto edge = [](std::string_view name, int corner) {
        return Find(name).GetComponent<RectTransform>()->WorldCorners()[corner].y;
    };
    EXPECT_NEAR(edge("TopBar", 1), Screen::SafeArea().Max().y, 1);
    EXPECT_NEAR(edge("PageBar", 0), 80, 1);
    EXPECT_NEAR(edge("MenuPager", 1), edge("TopBar", 0), 1);
    EXPECT_NEAR(edge("MenuPager", 0), edge("PageBar", 1), 1);
}

TEST_F(EngineTest, AMarkerIsLitWhileAnyOfItsChildrenIs) {
    const auto place = [this](const char* id) -> UITodoMarker& {
        return Place<UITodoMarker>(
            fmt::format(R"({{"base": "ui/menu/frame/marker", "UITodoMarker": {{"_id": "{}"}}}})", id));
    };
    place("Gear/Horn");
    // The parent is placed after one child and before the other, then a second time, so neither
    // the order nor a twin may matter.
    const UITodoMarker& parent = place("Gear");
    place("Gear/Shell");
    place("Gear");
    RunFrames();

    struct Case {
        const char* id;
        bool lights, isParentLit;
    };
    // With Horn off, Shell still lights the parent; once Shell is off too, it goes dark.
    for (const Case& c : {Case{"Gear/Horn", true, true}, Case{"Gear/Shell", true, true}, Case{"Gear/Horn", false, true},
                          Case{"Gear/Shell", false, false}}) {
        UITodoMarker::SetActive(c.id, c.lights);
        EXPECT_EQ(parent.IsActive(), c.isParentLit) << c.id;
    }
    ExpectError("Marker \"Gear/Hat\"");
    UITodoMarker::SetActive("Gear/Hat", true);
}
