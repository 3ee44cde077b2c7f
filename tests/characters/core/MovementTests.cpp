/*
 * Checks how characters move through a small simulated room: walking round obstacles, turning
 * while restrained, impulses, warps, shoving, and closing in on a target to cast. A test draws its
 * room as text where the layout matters, spawns characters, gives an order such as MoveTo or
 * ExecuteAction, lets simulated time run and compares positions and states. A symbol covers one
 * unit of a grid centred on the origin, with the first string at the highest z. Orders take
 * simulated time to carry out, so the run between order and check has to stay.
 */
#include "game/characters/actions/GameCharacterAction.h"
#include "game/run/map/MapOffMeshLink.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

class CharacterMovement : public RoomTest {
protected:
    // Gives false when the character has not come back to Waiting in the time RunUntil allows, so
    // callers assert it before they read a final position.
    [[nodiscard]] bool Settles(GameCharacter& character) {
        return RunUntil([&] { return character.State() == GameCharacterState::Waiting; });
    }
};

TEST_F(CharacterMovement, ATargetInsideAnObstacleIsApproachedFromTheNearestSide) {
    LoadRoom({"...^...", ".......", "...X...", ".......", "...@..."});
    GameCharacter& walker = SpawnAlly({-3, 0, 0});
    walker.MoveTo(Vec3(), true);
    ASSERT_TRUE(Settles(walker));
    // The obstacle fills x from -0.5 to 0.5. The walker comes from x = -3, so its centre has to
    // stop between -1.0 and -0.7, outside the near face.
    EXPECT_NEAR(walker.PositionCenter().x, -0.85f, 0.15f);
    EXPECT_NEAR(walker.PositionCenter().z, 0, 0.3f);
}

TEST_F(CharacterMovement, ARootedCharacterOnlyTurnsAndADisabledOneOnlyByScript) {
    GameCharacter& character = SpawnAlly();
    character.Stats().ApplyModifiers({.Root = true});
    EXPECT_TRUE(character.MoveTo({3, 0, 0}, true));
    // Root takes away the walking but not the order: MoveTo is accepted and becomes a turn towards
    // x = 3, with the position left at the origin.
    EXPECT_EQ(character.State(), GameCharacterState::LookingAt);
    ASSERT_TRUE(Settles(character));
    EXPECT_EQ(character.PositionCenter(), Vec3());
    EXPECT_LT(character.AngleTo(Right), 1);

    character.Stats().ApplyModifiers({.Disable = true});
    EXPECT_FALSE(character.LookAt(Forward, true));
    // The allowance lets this order through while Disable stays in force, so LookAt succeeds and
    // IsControllable still answers false.
    const auto allowance = character.AllowControl().Once();
    EXPECT_TRUE(character.LookAt(Forward, true));
    EXPECT_FALSE(character.IsControllable());
}

TEST_F(CharacterMovement, AnImpulseCarriesItsLengthAndAWarpDropsTheMotion) {
    GameCharacter& character = SpawnAlly();
    character.AddImpulse({2, 0, 0});
    RunFor(3);
    EXPECT_NEAR(character.PositionCenter().x, 2, 0.05f);

    character.Move({0, 0, 2});
    // The move of 2 along z has had no frame to run yet. If the warp kept it, the character would
    // leave (-3, 0, 1) in the next two frames.
    character.WarpTo({-3, 0, 1}, Quat());
    RunFrames(2);
    EXPECT_LT(character.DistanceTo(Vec3(-3, 0, 1), true), 0.01f);
}

TEST_F(CharacterMovement, APredictionFollowsThePathRoundItsCorners) {
    LoadRoom({"...^...", ".......", "#####..", ".......", "...@..."});
    GameCharacter& walker = SpawnAlly({-2, 0, -1}, R"({"GameCharacterStats": {"TurnSpeed": 5000}})");
    walker.MoveTo({-2, 0, 1}, true);
    RunFor(0.3);
    // The wall spans x from -3.5 to 1.5, so the way leads right, through the gap and back. A
    // straight extrapolation of the first steps would stay below z = 0, whereas the path walked
    // for 2 more seconds ends beyond 0.5.
    const Vec3 predicted = walker.GetPredictedPosition(2);
    RunFor(2);
    EXPECT_GT(predicted.z, 0.5f);
    EXPECT_LT(walker.DistanceTo(predicted, true), 0.4f);
}

TEST_F(CharacterMovement, AWalkerShovesItsOwnSideButNotItsEnemies) {
    for (const bool isAlly : {true, false}) {
        GameCharacter& blocker = isAlly ? SpawnAlly({0.05f, 0, 1}) : SpawnDummy({0.05f, 0, 1});
        GameCharacter& walker = SpawnAlly();
        walker.MoveTo({0, 0, 4}, false);
        RunFor(1);
        EXPECT_EQ(blocker.DistanceTo(Vec3(0.05f, 0, 1), true) > 0.05f, isAlly);
        // Both leave before the next round, since it spawns its own pair at the same two places.
        blocker.ForceUnspawn();
        walker.ForceUnspawn();
    }
}

TEST_F(CharacterMovement, AStuckMonsterSlipsThroughAndDoesNotKeepThatIntoItsNextLife) {
    // The passage is one unit wide and the ally stands in the middle of it, so the monster can
    // neither walk round it nor, as an enemy, shove it aside.
    LoadRoom({"..^..", "##.##", "##.##", "##.##", "..@.."});
    SpawnAlly();
    GameCharacter& monster = SpawnDummy({0, 0, -2});
    monster.MoveTo({0, 0, 2}, true);
    ASSERT_TRUE(RunUntil([&] { return monster.IsUnstucking(); }, 4));
    ASSERT_TRUE(RunUntil([&] { return monster.PositionCenter().z > 0.7f; }, 1));

    // The respawn proves something only if the monster leaves while it is still slipping through.
    // The last check reads the old reference, so it relies on Spawn handing out the same instance
    // again.
    ASSERT_TRUE(monster.IsUnstucking());
    monster.ForceUnspawn();
    Spawn(*monster.Original(), {0, 0, -2}).MoveTo({2, 0, -2}, true);
    EXPECT_EQ(monster.Collision(), GameCharacterCollision::Default);
}

TEST_F(CharacterMovement, ChasingATargetThatItStandsOnDoesNotHang) {
    GameCharacter& chaser = SpawnAlly({}, R"({"GameCharacterStats": {"AttackRange": 0}})");
    GameCharacter& prey = SpawnDummy({3, 0, 0});
    chaser.MoveTo({0, 0, 3}, true);
    // With both centres on one point and an attack range of 0, the direction to the prey has no
    // length. Normalising it carelessly would turn the position into NaN.
    prey.SetPositionCenter(chaser.PositionCenter());
    chaser.Attack(prey);
    RunFrames(3);
    EXPECT_TRUE(IsFinite(chaser.PositionCenter()));
}

TEST_F(CharacterMovement, AnActionWalksIntoRangeAndSightCastsAndThenCoolsDown) {
    LoadRoom({"....^....", ".........", ".........", "..#####..", ".........", ".........", "....@...."});
    GameCharacter& target = SpawnAlly({0, 0, 2});
    GameCharacter& caster = SpawnDummy({0, 0, -2}, R"({
        "GameCharacterStats": {"Actions": ["./Spit"], "CooldownReduction": 0.25, "MaxSPBase": 3},
        "children": {"Spit": {"AbilityAction": {"_aimMode": "Position", "_range": [0, 5], "_castTime": 0.5, "_spCost": 1,
            "_lineOfSightConstraint": "HighObstacles", "_aimAlwaysSeeTarget": true, "_cooldownDurationMinMax": [4, 4]}}}})");
    GameCharacterAction& spit = caster.Stats().Actions[0]->Current();
    // The ability has to see its target, so it is refused until BreakStealth gives the ally away.
    EXPECT_FALSE(caster.ExecuteAction(spit, target));
    target.BreakStealth();
    ASSERT_TRUE(caster.ExecuteAction(spit, target));

    ASSERT_TRUE(RunUntil([&] { return caster.IsCasting(); }));
    // The target is 4 away, inside the range of 5, but the wall from x = -2.5 to 2.5 blocks the
    // sight. The caster has to walk sideways past 2 before it casts.
    EXPECT_GT(std::abs(caster.PositionCenter().x), 2);
    ASSERT_TRUE(RunUntil([&] { return !std::isnan(spit.CooldownTimeLeft()); }));
    // A reduction of 0.25 turns the cooldown of 4 into 4 * 0.75 = 3. CooldownTimeLeft is NaN until
    // the cooldown starts, hence the isnan wait above.
    EXPECT_NEAR(spit.CooldownTimeLeft(), 3, 0.05f);
    EXPECT_EQ(caster.SP(), 2);
    ASSERT_TRUE(RunUntil([&] { return !caster.CurrentAction(); }));
    EXPECT_FALSE(caster.ExecuteAction(spit, target));
}

TEST_F(CharacterMovement, AWalkerOnALinkIsNotSentBackToItsStart) {
    LoadRoom({".....^.....", "...........", "...........", ".oooooooooo", ".oooooooooo", ".oooooooooo", "...........",
              "...........", ".....@....."});
    Place(R"({"OffMeshLink": {"start": "./A", "end": "./B"}, "MapOffMeshLink": {},
        "BoxCollider": {"isTrigger": true, "size": [1, 2, 3.4]},
        "children": {"A": {"position": [0, 0, -1.9]}, "B": {"position": [0, 0, 1.9]}}})");
    GameCharacter& walker = SpawnAlly({1, 0, -3}, R"({"GameCharacterStats": {"MovementSpeed": 1.5}})");
    walker.Stats().ApplyModifiers({.PassLowObstacle = true});
    walker.MoveTo({1, 0, 3}, true);
    ASSERT_TRUE(RunUntil([&] { return walker.PositionCenter().z > -1; }));
    EXPECT_TRUE(walker.OffMeshLink);
    // The link runs along x = 0 while start and goal lie at x = 1. Being near 0 at z > -1 shows
    // that the walker crosses by the link.
    EXPECT_NEAR(walker.PositionCenter().x, 0, 0.1f);
    ASSERT_TRUE(Settles(walker));
    EXPECT_THAT(walker.PositionCenter(), IsNear(Vec3(1, 0, 3), 0.15f));
    EXPECT_FALSE(walker.OffMeshLink);
}

}  // namespace
