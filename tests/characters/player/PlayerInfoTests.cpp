/*
 * Checks what the player's hero has beyond an ordinary character: extra lives, knock-out and
 * revival, heal drops, the start bonus, level-ups and the feedback to heavy hits. The tests spawn
 * a hero, hurt it through the fixture and follow HP, the pause of the game and the events raised.
 * Knock-out and revival go on while the game is paused, so RunFor must advance them even then.
 * Many checks bracket a moment, one just before it and one just after.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/run/GameCamera.h"
#include "game/run/chapters/GameStage.h"
#include "game/ui/popups/UIGameBonusScreen.h"
#include "tests/support/ActionTest.h"

using namespace engine;
using namespace game;

namespace {

class PlayerInfoTest : public ActionTest {};

TEST_F(PlayerInfoTest, ExtraLivesComeFirstThenAKnockOutThatARevivalUndoes) {
    GameCharacter& hero = SpawnHero({}, R"("PlayerInfo": {"ExtraLives": 1},)");
    int knockOuts = 0;
    RunFrames();
    Info->KO.Clear();  // The test answers in place of the end screen.
    Info->KO.Add([&](GameCharacter&) { ++knockOuts; });

    // The damage is far above the 1000 HP, so the extra life is used up here: full health, a spell
    // of invulnerability and no pause.
    Hurt(hero, 5000);
    EXPECT_EQ(hero.HP(), 1000);
    EXPECT_TRUE(hero.Stats().IsInvulnerable());
    EXPECT_FALSE(Game::Instance().IsPaused());

    for (int round = 1; round <= 2; ++round) {
        // A hit during the invulnerability left by the last revival would not knock him out, so
        // each round waits for its end.
        ASSERT_TRUE(RunUntil([&] { return !hero.Stats().IsInvulnerable(); }));
        const Vec3 fallenAt = hero.PositionCenter();
        Hurt(hero, 5000);
        EXPECT_TRUE(Game::Instance().IsPaused());
        // The stick is held through the whole knock-out. He must not move while down, but walk off
        // as soon as the game resumes, which the check on x below relies on.
        Controls->SetMoveDirection(Vec2(1, 0));
        RunFor(1.9);
        // The event comes 2 s after the fall: not yet at 1.9 s, and once by 2.1 s.
        EXPECT_EQ(knockOuts, round - 1);
        RunFor(0.2);
        EXPECT_EQ(knockOuts, round);
        // A knocked-out hero has 0 HP and still counts as alive, so IsAlive alone does not tell
        // whether he is standing.
        EXPECT_TRUE(hero.IsAlive() && Info->IsKnockedOut());
        Info->Heal(0.5f);
        EXPECT_EQ(hero.HP(), 0) << "only a revival gets him up";
        EXPECT_THAT(hero.PositionCenter(), IsNear(fallenAt, 0.001f));

        Info->Revive();
        RunFor(0.9);
        EXPECT_EQ(hero.HP(), 1000);
        // Health is back before the game is: at 0.9 s the run is still paused, at 1.2 s it goes
        // on.
        EXPECT_TRUE(Game::Instance().IsPaused());
        RunFor(0.3);
        EXPECT_FALSE(Game::Instance().IsPaused());
        EXPECT_TRUE(hero.Stats().IsInvulnerable());
        EXPECT_GT(hero.PositionCenter().x, fallenAt.x + 0.5f);
        Controls->SetMoveDirection(std::nullopt);
    }
}

TEST_F(PlayerInfoTest, ACloneOfThePlayerGetsNoStartBonusAndDiesWithoutPausingTheRun) {
    SpawnHero();
    // A stage has to exist, or the bonus would be missing for that reason and the check would
    // prove nothing about the clone.
    GameStage::AddDummyStage(Node::Create("Stage"));
    GameCharacter& clone =
        Spawn(Load<GameCharacter>(R"({"base": "player/vorbex", "GameCharacterStats": {"Team": "Ally"},
        "PlayerInfo": {"ExtraLives": 1, "StartBonus": true}})"),
              Right * 2.f);
    EXPECT_FALSE(RunUntil([] { return GameUI::Instance().BonusScreen()->CanHide(); }, 2));
    // The clone carries an extra life too, but it is not spent: the clone dies for good.
    Hurt(clone, 100000);
    EXPECT_FALSE(clone.IsAlive());
    EXPECT_FALSE(Game::Instance().IsPaused());
}

TEST_F(PlayerInfoTest, AHeroThatWouldFailOnlyInPlayIsRefused) {
    for (const auto& [members, remedy] : {
             std::pair{R"("PlayerInfo": {"_koEffect": "effects/player/revived"})", "_koEffect must be"},
             {R"("PlayerInput": {})", "leave PlayerInput out"},
             {R"("GameCharacterStats": {"Actions": []})", "the dash must come first"},
             {R"("children": {"Dash": {"AbilityAction": {"_lineOfSightConstraint": "HighObstacles"}}})", "a wall"},
             {R"("children": {"Dash": {"AbilityAction": {"_spawns": []}}})", "the one that the dash fires"},
         }) {
        // The expected error is registered before the load that raises it. Each case changes one
        // part of the working hero, so the text found belongs to that change.
        ExpectError(remedy);
        Load<GameCharacter>(fmt::format(R"({{"base": "player/vorbex", {}}})", members));
    }
}

TEST_F(PlayerInfoTest, HealItemsDropEveryFifteenToTwentyNineKillsAndOnlyForTheHurt) {
    GameCharacter& hero = SpawnHero();
    for (int kill = 0; kill < 100; ++kill) ASSERT_FALSE(Info->TryToGetHealItem());

    Hurt(hero, 1);
    // Counts the successful call as a kill, hence the start at 1. The hero must be hurt, because
    // at full health no item comes and the loop would not end.
    const auto killsUntilDrop = [&] {
        int kills = 1;
        while (!Info->TryToGetHealItem()) ++kills;
        return kills;
    };
    // The 100 kills at full health were not lost: the first item comes within 4 kills, where a
    // fresh count would need at least 15.
    EXPECT_LE(killsUntilDrop(), 4);
    for (int drop = 0; drop < 50; ++drop)
        EXPECT_THAT(killsUntilDrop(), testing::AllOf(testing::Ge(15), testing::Le(29)));
}

TEST_F(PlayerInfoTest, AHeroMadeBeforeTheRunStillHearsItsLevelUps) {
    // Created inactive, so that its stats can be reset and changed before it is switched on.
    Node& copy = Content::Load<Node>("player/vorbex").Instantiate({.Inactive = true});
    auto& info = *copy.GetComponent<PlayerInfo>();
    info.ResetStats();
    EXPECT_EQ(info.ActualChargePower(), 1);
    info.GameCharacter().Stats().MaxHPBase = 1000;
    info.HealOnLevelChange = true;
    copy.SetActive(true);
    // As if there had been no run to listen to at its creation.
    Game::Instance().PlayerLevelChanged.RemoveAll(&info);
    RunFrames(3);

    Hurt(info.GameCharacter(), 500);
    Game::Instance().SetPlayerExp(2000);
    // The hit leaves 500 of 1000 HP and the level-up brings about 100. A hero that had not
    // subscribed again in the frames above would stay at 500.
    EXPECT_NEAR(info.GameCharacter().HP(), 600, 15);
}

TEST_F(PlayerInfoTest, TheStartBonusIsOfferedASecondIntoTheFirstRoom) {
    const auto isOffered = [] { return GameUI::Instance().BonusScreen()->CanHide(); };
    SpawnHero({}, R"("PlayerInfo": {"StartBonus": true},)");
    EXPECT_FALSE(RunUntil(isOffered, 2)) << "no stage yet";
    GameStage::AddDummyStage(Node::Create("Stage"));
    // The wait starts with the stage, not with the hero: 2 s without a stage brought nothing, and
    // the offer comes between 0.9 and 1.2 s after it.
    EXPECT_FALSE(RunUntil(isOffered, 0.9));
    EXPECT_TRUE(RunUntil(isOffered, 0.3));
}

TEST_F(PlayerInfoTest, OnlyAHitOfMoreThanATenthIsVoicedAndShakesTheCamera) {
    GameCharacter& hero = SpawnHero();
    const Node& camera = GameCamera::Instance().MainCamera().GetNode();
    // With 1000 HP a tenth is 100, so 100 is still silent and 101 is not. The three hits add up to
    // 532, which the hero survives.
    for (const int damage : {100, 101, 331}) {
        // Lets the sound and the shaking of the previous hit die down, since the camera's position
        // is taken as its place of rest right after.
        RunFor(3);
        const Vec3 atRest = camera.Position();
        Hurt(hero, damage);
        EXPECT_EQ(hero.GetComponentInChildren<AudioSource>()->IsPlaying(), damage > 100) << damage;
        EXPECT_EQ(RunUntil([&] { return Distance(camera.Position(), atRest) > 0.02f; }, 0.2), damage > 100) << damage;
    }
}

}  // namespace
