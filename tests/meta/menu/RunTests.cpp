/*
 * Plays whole runs from the menu and checks what passes between the account and the game. Gear and
 * talents go in with StartRun; gold, drops, progress and quest counts come back when a Save event
 * is raised, on the end screen by RaiseSave or on the pause screen by QuitRun. Some tests raise
 * both for one run, and the booking must still count once. Where a second MetaPlayerAccount loads
 * the stored record, it proves that a result was saved and not just held in memory.
 */
#include "engine/canvas/controls/Pager.h"
#include "engine/canvas/text/Label.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AbilityAction.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/stats/Passive.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/run/Bonus.h"
#include "game/run/Game.h"
#include "game/run/GameData.h"
#include "game/run/chapters/GameChapter.h"
#include "game/ui/GameUI.h"
#include "game/ui/screens/UIEndScreen.h"
#include "meta/catalogue/MetaData.h"
#include "meta/drops/DropCurrency.h"
#include "meta/drops/DropGear.h"
#include "meta/drops/DropResource.h"
#include "meta/quests/QuestData.h"
#include "tests/meta/menu/MenuTest.h"

using namespace engine;
using namespace game;
using namespace meta;

namespace {

// The listeners of Save fill in the result passed along with the game, so a call needs a run in
// progress.
GameSaveResult RaiseSave() {
    GameSaveResult result;
    GameUI::Instance().EndScreen()->Save.Raise(Game::Instance(), result);
    return result;
}

// The id must be among the account's daily quests, since a missing one would dereference the end
// of the list.
DailyQuest& QuestOf(const MetaPlayerAccount& account, std::string_view id) {
    return **std::ranges::find(account.DailyQuests(), id, &Quest::DataId);
}

/// What run bonuses can change about the player, as text that shows the difference.
std::string Armament(const GameCharacter& player) {
    const GameCharacterStats& stats = player.Stats();
    const AttackAction& attack = *player.AttackAction;
    std::string text =
        fmt::format("{} hp, {} power, {} passives, {} x {} shots", stats.ActualMaxHP(), stats.ActualAttackPower(),
                    stats.Passives.size(), attack.SpawnCount, attack.ProjectileGroup->Count);
    for (AbilityAction* ability : player.GetComponentsInChildren<AbilityAction>(Search::All)) {
        text += fmt::format("\n{}: {} steps", ability->GetNode().Name(), ability->Spawns().size());
    }
    for (const ProjectileBase* shot : player.GetComponentsInChildren<ProjectileBase>(Search::All)) {
        const CharacterAreaHit& area = *shot->CharacterAreaHit();
        text += fmt::format("\n{}: {} parts, delay {}, ratio {}, penetration {}, {} hits each, {} effects",
                            shot->GetNode().Name(), shot->GetComponentsInChildren<Component>(Search::All).size(),
                            shot->StartDelayPerIndex(), area.HitValueAttackPowerRatio(), area.Penetration(),
                            area.MaxHitPerCharacter(), area.Effects().size());
    }
    return text;
}

/// A rate that always strikes, until it has made so many items.
class SureDrop : public IDropItemRate {
public:
    SureDrop(std::shared_ptr<IDropItemRate> rate, int count) : _rate(std::move(rate)), _left(count) {}
    float Rate() const override { return _left > 0 ? 2 : 0; }
    std::shared_ptr<IDropItem> CreateDropItem() override {
        // Counts down even when the wrapped rate makes nothing, so a rate without items runs out
        // as well.
        --_left;
        return _rate->CreateDropItem();
    }

private:
    std::shared_ptr<IDropItemRate> _rate;
    int _left;
};

}  // namespace

TEST_F(MenuTest, GearAndTalentsAreInForceOnceInEveryRun) {
    // Rare elytra: 1080 health, and an effect that takes 8 % off all damage. Vitality: 70 health a level.
    StoreAccount(R"({"_talents": [{"_dataId": "Vitality", "_level": 2}],
        "_gears": [{"_dataId": "WEAPON.seed-carbine", "_id": 0}, {"_dataId": "HORN.rhino-horn", "_id": 1},
                   {"_dataId": "ELYTRA.azure-elytra", "_id": 2, "_rarity": 2}]})");
    OpenMenu();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // Each save makes the equipment page apply them to the character anew.
        Account().Save();
        // Two saves in a row must not add up: Vitality's 140 taken twice would give 1360 instead
        // of 1220.
        Account().Save();
        EXPECT_EQ(Find("EquipmentPage/Health/Label").GetComponent<Label>()->Text(), "1220") << "health at the start";
        StartRun();
        EnterNextRoom();
        const GameCharacter& player = *Game::Instance().PlayerCharacter();
        EXPECT_EQ(player.Stats().ActualMaxHP(), 1080 + 2 * 70);
        EXPECT_EQ(player.HP(), 1080 + 2 * 70);
        // Applied twice, the 8 % would leave about 0.846.
        EXPECT_NEAR(player.Stats().ActualDamageReceivedMultiplier(), 0.92f, 1e-4f);
        EXPECT_EQ(player.Stats().ActualAttackPower(), Account().Stats.AttackPowerAdd);
        // The second run so starts while the loading screen is still going away.
        QuitRun();
    }
    // The default record starts with 30, so each run has cost 5.
    EXPECT_EQ(Account().Energy(), 20);
}

TEST_F(MenuTest, ASecondRunStartsAndGrowsAsTheFirstDid) {
    StoreAccount();
    OpenMenu();
    std::vector<std::string> atStart, withBonuses;
    for (int run = 0; run < 2; ++run) {
        StartRun();
        GameCharacter& player = *Game::Instance().PlayerCharacter();
        atStart.push_back(Armament(player));
        for (const Bonus* bonus : GameData::Instance().BonusList()) {
            Passive* passive = bonus->Passive();
            // Each passive climbs level by level to its highest; a bonus without one is skipped.
            for (int level = 1; passive && level <= passive->MaxLevel(); ++level)
                player.SetPassiveLevel(*passive, level);
        }
        withBonuses.push_back(Armament(player));
        // The run is left in the middle of a fight.
        EnterNextRoom();
        RunFor(2);
        QuitRun();
    }
    // Shows that the text does change with the bonuses; otherwise the two comparisons below would
    // prove nothing about what the first run left behind.
    EXPECT_NE(atStart[0], withBonuses[0]);
    EXPECT_EQ(atStart[1], atStart[0]);
    EXPECT_EQ(withBonuses[1], withBonuses[0]);
}

TEST_F(MenuTest, ARunIsBookedOnce) {
    StoreAccount(R"({"_exp": 500})");
    OpenMenu();
    StartRun();
    Game& game = Game::Instance();
    const MetaData& catalogue = MetaData::Instance();
    game.SetPlayerGold(12000);
    game.AddDropItem(DropGearRate(catalogue.GearDatas()).CreateDropItem());
    game.AddDropItem(DropResourceRate(*catalogue.ResourceDatas()[0]).CreateDropItem());
    // Gold is refused with an error, so the two gems are the only currency among the drops.
    for (const char* id : {"Gold", "Gem", "Gem"}) game.AddDropItem(DropCurrencyRate(id).CreateDropItem());
    ExpectError("DropCurrency \"Gold\" is not supported");

    // Both saves are raised, one after the other, before the loop body runs. The second must give
    // the same figures: 500 points are half of level 1, and the run lifts that 0.5 to 2.3.
    for (const GameSaveResult& result : {RaiseSave(), RaiseSave()}) {
        EXPECT_EQ(result.PreviousLevel, 1);
        EXPECT_FLOAT_EQ(result.PreviousExpPercent, 0.5f);
        EXPECT_FLOAT_EQ(result.ExpPercentWithLevelsGained, 2.3f);
    }
    // Doubling adds another 12000 to the 12000 already booked.
    GameUI::Instance().EndScreen()->GoldX2.Raise(12000);
    // Raises Save a third time for the same run, now on the pause screen.
    QuitRun();
    RunFor(1);

    MetaPlayerAccount stored;
    stored.Load();
    EXPECT_EQ(stored.Gold(), 24000);
    EXPECT_EQ(stored.Gem(), 2);
    // Three gears from the default record and one drop.
    EXPECT_EQ(stored.Gears().size(), 4u);
    EXPECT_EQ(stored.GetResource(catalogue.ResourceDatas()[0])->Amount(), 1);
    EXPECT_EQ(stored.GetChapterProgress(0), 0);
    // Levels gained by the booking open no popup in the menu, whereas the SetExp below does.
    EXPECT_FALSE(IsOpen("LevelUp"));

    Account().SetExp(std::numeric_limits<int>::max());
    ASSERT_TRUE(RunUntil([] { return IsOpen("LevelUp"); }));
    StartRun();
    EXPECT_LT(RaiseSave().ExpPercentWithLevelsGained, 1) << "the highest level must not seem to rise";
}

TEST_F(MenuTest, WhatMonstersDropReachesTheAccount) {
    StoreAccount();
    OpenMenu();
    StartRun();
    Game& game = Game::Instance();
    auto& rates = game.Chapter()->DropItemRates;
    // Those that can make nothing make no drop.
    rates.push_back(std::make_shared<DropGearRate>(MetaData::List<GearData>()));
    rates.push_back(std::make_shared<DropCurrencyRate>("Key1"));
    // Wrapped before the next room begins, so that each rate strikes twice, also the two that make
    // nothing.
    for (auto& rate : rates) rate = std::make_shared<SureDrop>(rate, 2);
    EnterNextRoom();
    ClearRoom();
    RunFor(3);
    const auto& materials = MetaData::Instance().ResourceDatas();
    // Two gears, one stack for each material and one stack of gems.
    EXPECT_EQ(game.PlayerDropItems().size(), 2 + materials.size() + 1) << "only gear does not stack";
    QuitRun();

    MetaPlayerAccount stored;
    stored.Load();
    EXPECT_EQ(stored.Gears().size(), 5u);
    EXPECT_EQ(stored.Gem(), 2);
    ASSERT_EQ(stored.Resources().size(), materials.size());
    // The default record holds no materials, so both of each come from this run.
    for (const auto& material : stored.Resources()) EXPECT_EQ(material->Amount(), 2);
}

TEST_F(MenuTest, RunAndAdvertQuestsCountEachRunOnceAndPayOnce) {
    StoreAccount();
    OpenMenu();
    for (int run = 1; run <= 2; ++run) {
        StartRun();
        EnterNextRoom();
        ClearRoom();
        // No advert in the first run and one in the second, so the quest's count trails the run
        // number by one.
        Game::Instance().SetPlayerAdsWatched(run - 1);
        // Quitting during the fade must not count the room that was never played.
        if (run == 2) Game::Instance().Chapter()->LoadNextRoom();
        QuitRun();

        MetaPlayerAccount stored;
        stored.Load();
        // Progress does not add up over runs as the quest's count does.
        EXPECT_EQ(stored.GetChapterProgress(0), 1);
        EXPECT_EQ(QuestOf(stored, "short-walk").Count(), run);
        EXPECT_EQ(QuestOf(stored, "watch-adverts").Count(), run - 1);
    }

    DailyQuest& adverts = QuestOf(Account(), "watch-adverts");
    ASSERT_EQ(adverts.Status(), QuestStatus::Complete);
    const int gems = Account().Gem();
    adverts.Claim();
    StartRun();
    // Another advert after the claim must not make the quest pay again.
    Game::Instance().SetPlayerAdsWatched(1);
    QuitRun();
    adverts.Claim();
    EXPECT_EQ(Account().Gem(), gems + adverts.Data()->RewardGem());
}

TEST_F(MenuTest, AFirstCompletionUnlocksTheNextChapterOrCelebratesTheLast) {
    for (const char* name : {"Mossgrove", "AmberHollow"}) {
        Content::Define(fmt::format("short/{}", name), R"({"GameChapter": {"_normalRoomCount": 1}})");
        Content::Define(
            fmt::format("cards/{}", name),
            fmt::format(R"({{"base": "ui/menu/world/card", "MetaChapter": {{"_gameChapter": "short/{}"}}}})", name));
    }
    // Defined before OpenMenu: two chapters of one normal room each, so that clearing a single
    // room completes a chapter.
    Content::Define("Prefabs/[META-DATA]", R"({"base": "services/meta-data", "MetaData": {
        "_gameChapters": ["short/Mossgrove", "short/AmberHollow"], "_metaChapters": ["cards/Mossgrove", "cards/AmberHollow"]}})");
    StoreAccount();
    OpenMenu();
    const auto complete = [this] {
        StartRun();
        EnterNextRoom();
        ClearRoom();
        // Booked on the end screen here and again by QuitRun; the completion still counts once.
        RaiseSave();
        QuitRun();
        RunFor(1);
    };

    complete();
    // Completing chapter 0 selects chapter 1 and turns the pager to it.
    EXPECT_EQ(Menu().ChapterSelected(), 1);
    EXPECT_EQ(Find("Chapters").GetComponent<Pager>()->CurrentPage(), 1);
    EXPECT_EQ(Account().GetChapterProgress(1), 0);
    EXPECT_TRUE(WasLogged("{chapter: 1, ads_watched"));
    EXPECT_FALSE(IsOpen("AllChapters"));

    complete();
    ASSERT_TRUE(IsOpen("AllChapters"));
    Click("AllChapters/Close");
    RunFor(1);
    // The last chapter has been completed before, so doing it again brings no popup.
    complete();
    EXPECT_FALSE(IsOpen("AllChapters"));
}

TEST_F(MenuTest, AChapterThatCannotLoadLeadsBackToTheMenuAndCostsNothing) {
    StoreAccount(R"({"_energyBase": 42})");
    OpenMenu();
    // The run finds its chapter by the node's name, so the new name leads to content that does not
    // exist.
    MetaData::Instance().GameChapters()[0]->GetNode().SetName("Nowhere");
    ExpectError("nowhere");
    // Clicked directly, since StartRun would wait for a stage that never begins and fail the test.
    Click("WorldPage/Play");
    RunFor(3);
    EXPECT_TRUE(IsOpen("TopBar"));
    EXPECT_FALSE(IsOpen("Loading"));
    EXPECT_TRUE(IsOpen("ChapterFailed"));
    MetaPlayerAccount stored;
    stored.Load();
    // The energy a started run costs must not be missing from the stored record.
    EXPECT_EQ(stored.Energy(), 42);

    Click("ChapterFailed/GoOn");
    RunFor(1);
    EXPECT_FALSE(IsOpen("ChapterFailed"));
}
