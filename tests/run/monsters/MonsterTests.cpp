/*
 * Plays small scenes in a room to pin down how monsters notice, attack and move. The tests spawn
 * characters through the room fixture, let time run, and then read the monster's threat, its
 * objective position or its action events. Threat decides the target, and having a target switches
 * a monster from patrol to aggro movement, so the movement tests configure the one they need, or
 * both. Durations and tolerances are tuned to the distances in each scene: moving a character
 * means checking the times again.
 */
#include "game/characters/actions/GameCharacterAction.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/monsters/MonsterAI.h"
#include "game/run/monsters/MonsterThreat.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

class Monsters : public RoomTest {
protected:
    // The component is dereferenced unchecked, so the monster must have a MonsterThreat.
    static MonsterThreat& ThreatOf(GameCharacter& monster) { return *monster.GetComponent<MonsterThreat>(); }

    /// A monster that notices but never walks or acts.
    MonsterThreat& SpawnWatcher(Vec3 position, std::string_view aggressivity = "High") {
        return ThreatOf(SpawnMonster(
            position,
            fmt::format(R"({{"MonsterAI": null, "MonsterThreat": {{"_aggressivity": "{}"}}}})", aggressivity)));
    }

    /// How often each of a rooted monster's three abilities runs in five minutes.
    std::map<std::string, int> CountActions(std::string_view a, std::string_view b, std::string_view c) {
        // Doubled braces come out of the formatting as single ones. The caller's fields are
        // spliced in last, so they carry no trailing comma.
        const auto ability = [](std::string_view fields) {
            return fmt::format(R"({{"AbilityAction": {{"_aimMode": "Target", "_range": [0, 20], {}}}}})", fields);
        };
        GameCharacter& monster = SpawnMonster(
            {0, 0, -3},
            fmt::format(
                R"({{"GameCharacterStats": {{"Actions": ["./A", "./B", "./C"]}}, "MonsterAI": {{"_aggroMovement": null}},
                "children": {{"A": {}, "B": {}, "C": {}}}}})",
                ability(a), ability(b), ability(c)));
        std::map<std::string, int> counts;
        // The event hands over the step being left, so a run counts once, when it leaves
        // Executing, and a run still executing at the end is not counted.
        monster.ActionStepChanged.Add([&](GameCharacter&, GameCharacterAction& action, ActionStep previous) {
            if (previous == ActionStep::Executing) ++counts[action.GetNode().Name()];
        });
        RunFor(300);
        // The handler holds a reference to the local map and the monster outlives this call, so it
        // has to go before the return.
        monster.ActionStepChanged.Clear();
        return counts;
    }
};

TEST_F(Monsters, ThreatRisesWithSightAndFallsWithoutIt) {
    GameCharacter& player = SpawnPlayer({0, 0, 4.6f});
    MonsterThreat& threat = SpawnWatcher({0, 0, -5});
    const GameCharacterFX& look = *GameCharacterFX::From(&threat.GameCharacter());
    // At 9.6 units the threat climbs gradually: about 0.26 after 0.3 seconds is enough for an
    // alert but not yet for a target, which follows within 0.6 seconds.
    RunFor(0.3);
    EXPECT_NEAR(threat.GetThreat(&player), 0.26f, 0.02f);
    EXPECT_EQ(look.ThreatState(), ThreatState::Alerted);
    RunFor(0.3);
    EXPECT_EQ(threat.AggroTarget(), &player);
    EXPECT_EQ(look.ThreatState(), ThreatState::Targeting);
    RunFor(2);
    // Sight alone fills the threat up to exactly 1 and no further.
    EXPECT_EQ(threat.GetThreat(&player), 1);

    // An invisible player is out of sight without having moved. The target is lost within a
    // second, yet the monster stays alerted for a while before it is safe again.
    player.Stats().ApplyModifiers({.Invisible = true});
    RunFor(1);
    EXPECT_EQ(threat.AggroTarget(), nullptr);
    EXPECT_EQ(look.ThreatState(), ThreatState::Alerted);
    RunFor(5);
    EXPECT_EQ(look.ThreatState(), ThreatState::Safe);
}

TEST_F(Monsters, APeacefulMonsterAnswersAHitAtOnceAndAPauseCalmsIt) {
    GameCharacter& player = SpawnPlayer({0, 0, 3});
    MonsterThreat& threat = SpawnWatcher({}, "None");
    RunFor(2);
    EXPECT_EQ(threat.AggroTarget(), nullptr);
    Hurt(threat.GameCharacter(), 30, &player);
    // A hit can lift the threat above the 1 that sight reaches. The excess is gone two seconds
    // later, while the target remains.
    EXPECT_FLOAT_EQ(threat.GetThreat(&player), 1.3f);
    EXPECT_EQ(threat.AggroTarget(), &player);
    RunFor(2);
    EXPECT_EQ(threat.GetThreat(&player), 1);

    // Pausing and resuming at once is enough to drop the target, and with an aggressivity of
    // "None" the sight of the player does not bring it back.
    Game::Instance().SetIsPaused(true);
    Game::Instance().SetIsPaused(false);
    RunFor(1);
    EXPECT_EQ(threat.AggroTarget(), nullptr);
}

TEST_F(Monsters, TheTargetPassesOnWhenIgnoredOrDeadAndIsForgottenInThePool) {
    GameCharacter& near = SpawnAlly({0, 0, 2});
    GameCharacter& far = SpawnAlly({0, 0, -6});
    MonsterThreat& threat = SpawnWatcher({});
    RunFor(2);
    ASSERT_EQ(threat.AggroTarget(), &near);
    // Both allies are in view, at 2 and 6 units. Leaving the nearer one out hands the target to
    // the farther one.
    threat.Ignore(near, 1);
    RunFor(1.1);
    EXPECT_EQ(threat.AggroTarget(), &far);
    // The ignored ally has to be eligible again before the other dies, or there would be nobody to
    // pass the target to.
    threat.CleanIgnoredTargets();
    Hurt(far, 500);
    RunFrames(2);
    EXPECT_EQ(threat.AggroTarget(), &near);

    GameCharacter& monster = threat.GameCharacter();
    Hurt(monster, 500);
    ASSERT_TRUE(RunUntil([&] { return monster.AvailableAtPool(); }));
    // Spawning from the same original takes the pooled monster back into use, which is why
    // `threat` still refers to the live one. It must return with no memory of its former targets
    // and then find the near ally afresh.
    Spawn(*monster.Original());
    EXPECT_THAT(threat.Threats(), testing::IsEmpty());
    EXPECT_TRUE(RunUntil([&] { return threat.AggroTarget() == &near; }, 2));
}

TEST_F(Monsters, ActionsAreDrawnByWeight) {
    SpawnAlly({0, 0, 3});
    // C outweighs the others whenever its cooldown allows, so its count is set by time: 300
    // seconds at 10 seconds of cooldown, plus the time to act, give about 28 runs. A and B share
    // the remaining draws at 1 to 3.
    auto counts = CountActions(R"("_decisionWeight": 1, "_cooldownDurationMinMax": 0)",
                               R"("_decisionWeight": 3, "_cooldownDurationMinMax": 0)",
                               R"("_decisionWeight": "Infinity", "_cooldownDurationMinMax": 10)");
    EXPECT_NEAR(counts["C"], 28, 2);
    EXPECT_NEAR(static_cast<double>(counts["B"]) / counts["A"], 3, 1);
}

TEST_F(Monsters, AChaserKeepsToItsRingAroundTheTarget) {
    GameCharacter& prey = SpawnAlly();
    GameCharacter& monster = SpawnMonster({0, 0, -7}, R"({"MonsterAI":
        {"_aggroMovement": {"type": "ChaseAIMovement", "_distanceToTarget": [2, 3]}}})");
    // The ring belongs to the aggro movement, so sampling has to wait for the target.
    ASSERT_TRUE(RunUntil([&] { return ThreatOf(monster).AggroTarget() == &prey; }));
    std::set<float> places;
    for (int i = 0; i < 30; ++i) {
        RunFor(0.5);
        const Vec3 objective = monster.GetComponent<MonsterAI>()->ObjectivePosition();
        // The middle of the ring from 2 to 3 with half its width, plus 0.01 for rounding.
        EXPECT_NEAR(prey.DistanceTo(objective, true), 2.5f, 0.51f);
        places.insert(objective.x);
    }
    // More than five distinct values show that the objective keeps moving around the ring instead
    // of settling on one spot.
    EXPECT_GT(places.size(), 5u);
    EXPECT_LT(monster.DistanceTo(prey, true), 3.2f);
}

TEST_F(Monsters, APatrolWalksNearbyAndRestsOnArrival) {
    GameCharacter& monster = SpawnMonster({0, 0, -7}, R"({"MonsterAI":
        {"_patrolMovement": {"type": "PatrolAIMovement", "_restDuration": 2}}})");
    for (int leg = 0; leg < 5; ++leg) {
        ASSERT_TRUE(RunUntil([&] { return monster.IsMoving(); }, 4));
        // Read at the start of a leg, this is nearly the whole way to the objective. The limit
        // holds for each axis on its own, so a diagonal leg may be longer than 6.1.
        const Vec3 way = monster.GetComponent<MonsterAI>()->ObjectivePosition() - monster.PositionCenter();
        EXPECT_LE(std::max(std::abs(way.x), std::abs(way.z)), 6.1f);
        EXPECT_TRUE(monster.IsWalking);
        ASSERT_TRUE(RunUntil([&] { return !monster.IsMoving(); }));
        const Vec3 restingPlace = monster.PositionCenter();
        // Stays below the rest of 2 seconds, so the monster must still be standing where it
        // arrived.
        RunFor(1.4);
        EXPECT_LT(monster.DistanceTo(restingPlace, true), 0.15f);
        // Waiting for real movement makes the next pass measure a new leg and not the end of this
        // one.
        ASSERT_TRUE(RunUntil([&] { return monster.DistanceTo(restingPlace, true) > 0.15f; }, 6));
    }
}

TEST_F(Monsters, StraightRunnersKeepCrossingTheRoom) {
    SpawnPlayer({1, 0, 1}).Stats().ApplyModifiers({.PassCharacter = true});
    for (const char* behaviour : {"Bounce", "Random", "Target"}) {
        // The same movement serves as patrol and as aggro movement, so the run goes on whether or
        // not the monster has noticed the player.
        const std::string movement =
            fmt::format(R"({{"type": "StraightAIMovement", "_onWallCollision": "{}"}})", behaviour);
        GameCharacter& monster =
            SpawnMonster({-2, 0, 0}, fmt::format(
                                         R"({{"GameCharacterStats": {{"MovementSpeed": 5, "TurnSpeed": 900}},
                "MonsterAI": {{"_patrolMovement": {0}, "_aggroMovement": {0}}}}})",
                                         movement));
        float covered = 0;
        // Summing short steps counts the path itself, as the way back after a wall would cancel
        // out in one long measurement. At speed 5, 20 seconds allow 100 units, and 70 leaves room
        // for turning.
        for (int i = 0; i < 200; ++i) {
            const Vec3 before = monster.PositionCenter();
            RunFor(0.1);
            covered += monster.DistanceTo(before, true);
        }
        EXPECT_GT(covered, 70) << behaviour;
        // Clears the room for the next behaviour, which starts from the same place.
        monster.ForceUnspawn();
    }
}

}  // namespace
