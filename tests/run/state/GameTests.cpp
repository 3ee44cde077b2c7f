/*
 * Checks the state of a run that the game object keeps: collected drops, pauses, the outcome,
 * experience and gold, and the choice of bonuses. The tests change that state through setters and
 * compare both the resulting values and how often the change events fire. Pauses are counted,
 * while an outcome holds the game paused for good, so the two are tested apart.
 */
#include "game/characters/player/PlayerInput.h"
#include "game/run/Bonus.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

using RunState = RoomTest;

// The smallest drop that can be booked. Its amount starts at 1 and can be raised through
// `SetAmount`, and the flag decides whether it may merge.
struct Trinket : IDropItem {
    Trinket(std::string kind, bool stacks) : Kind(std::move(kind)), Stacks(stacks) {}

    IDropItemThumbnail* Thumbnail() const override { return nullptr; }
    std::string Id() const override { return Kind; }
    int Amount() const override { return Count; }
    void SetAmount(int amount) override { Count = amount; }
    bool IsStackable() const override { return Stacks; }

    std::string Kind;
    bool Stacks;
    int Count = 1;
};

TEST_F(RunState, OnlyStackableDropsOfOneKindMerge) {
    Game& game = Game::Instance();
    // The second resin joins the first and keeps its place in the list, while the second horn gets
    // an entry of its own at the end because horns do not stack.
    for (const std::string kind : {"resin", "horn", "resin", "silk", "horn"}) {
        game.AddDropItem(std::make_shared<Trinket>(kind, kind != "horn"));
    }
    std::string booked;
    for (const auto& item : game.PlayerDropItems()) booked += fmt::format("{} {}, ", item->Amount(), item->Id());
    EXPECT_EQ(booked, "2 resin, 1 horn, 1 silk, 1 horn, ");
}

TEST_F(RunState, PausesNestAndHoldEveryCharacterIncludingLateOnes) {
    Game& game = Game::Instance();
    GameCharacter& walker = SpawnAlly();
    // A value below the full hit points, so that a refill or a loss caused by the pause would show
    // at the end.
    walker.SetHP(59);
    walker.MoveTo({0, 0, 5}, true);
    int changes = 0;
    game.IsPausedChanged.Add([&](Game&) { ++changes; });

    game.SetIsPaused(true);
    // The second pause adds a level without an event, so the single release below leaves the game
    // paused.
    game.SetIsPaused(true);
    GameCharacter& late = SpawnDummy({3, 0, 0});
    game.SetIsPaused(false);
    RunFor(1);
    // The order to move was given before the pause and must not have been carried out. The dummy
    // that arrived during the pause is held and protected too.
    EXPECT_EQ(walker.PositionCenter(), Vec3());
    EXPECT_EQ(Hurt(late, 10).Value, 0);
    EXPECT_EQ(changes, 1);

    game.SetIsPaused(false);
    EXPECT_TRUE(walker.IsControllable() && late.IsControllable());
    EXPECT_EQ(walker.HP(), 59);
    EXPECT_EQ(changes, 2);
}

TEST_F(RunState, AnOutcomeIsFinalAndTakesTheControlsAway) {
    Game& game = Game::Instance();
    GameCharacter& player = SpawnPlayer();
    int changes = 0;
    game.StateChanged.Add([&](Game&) { ++changes; });
    game.SetOutcome(false);
    game.SetOutcome(false);
    // Neither a repeated outcome nor a release of the pause may change anything: the game stays in
    // defeat, paused, with one event heard.
    game.SetIsPaused(false);
    EXPECT_EQ(std::tuple(game.State(), game.IsPaused(), changes), std::tuple(GameState::Defeat, true, 1));
    EXPECT_FALSE(player.GetComponent<PlayerInput>()->IsEnabled());
}

TEST_F(RunState, ExperienceGivesLevelsAndGoldGivesAccountExperience) {
    Game& game = Game::Instance();
    // 1141 is the first value that gives a level. The largest integer must not overflow, and a
    // negative value counts as level 0.
    for (const auto& [exp, level] : {std::pair{1140, 0}, {1141, 1}, {INT_MAX, 3912}, {-50, 0}}) {
        game.SetPlayerExp(exp);
        EXPECT_EQ(game.PlayerLevel(), level) << exp;
    }
    // The figures fit 15 per cent with halves rounded to the even number: 1.5 becomes 2, 4.5
    // becomes 4, and 100 gives 15.
    for (const auto& [gold, reward] : {std::pair{10, 2}, {30, 4}, {100, 15}}) {
        game.SetPlayerGold(gold);
        EXPECT_EQ(game.AccountExpReward(), reward);
    }

    SpawnPlayer();
    std::vector<int> levelsHeard;
    game.PlayerLevelChanged.Add([&](Game&, GameCharacter&) { levelsHeard.push_back(game.PlayerLevel()); });
    game.SetPlayerExp(5250);
    // A jump over three levels raises one event, and the listener still reads the old level. The
    // new one shows once the setter has returned.
    EXPECT_THAT(levelsHeard, testing::ElementsAre(0));
    EXPECT_EQ(game.PlayerLevel(), 3);
    EXPECT_EQ(game.PlayerExpPercent(), 0.5f);
}

TEST_F(RunState, ABonusFitsItsWeaponsAndGrowsRarerWithItsLevel) {
    // The bonus refers to this effect by its name, so it has to be defined before the bonus is
    // loaded.
    Content::Define("test/any", R"({"type": "StatsEffect", "_intensity": 0, "_duration": "Infinity"})");
    const Bonus& bonus = Load<Bonus>(R"({"type": "Bonus", "_constraintWeapon": ["Carbine", "Shotgun"],
        "_passive": {"type": "Passive", "_levelInfos": [{"_effect": "test/any", "_intensity": 1},
            {"_effect": "test/any", "_intensity": 2}, {"_effect": "test/any", "_intensity": 3}]}})");
    // Runs through all the enumerators, so an attack type added later is expected to be refused as
    // well.
    for (const auto& [name, number] : EnumeratorsOf<AttackType>()) {
        EXPECT_EQ(bonus.CanApplyOn(static_cast<AttackType>(number)), name == "Carbine" || name == "Shotgun") << name;
    }
    // The weight falls by a quarter from level 1 to level 2. Both values are exact in binary, so
    // plain equality will do.
    EXPECT_EQ(bonus.GetRandomWeight(1), 0.75f);
    EXPECT_EQ(bonus.GetRandomWeight(2), 0.5f);
}

}  // namespace
