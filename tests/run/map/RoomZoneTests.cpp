#include "game/run/map/Map.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

class RoomZoneTest : public RoomTest {};

TEST_F(RoomZoneTest, WaterSlowsAndGrassHidesOnlyWhileOneIsInThem) {
    // Each is made of two blocks, and the walker passes where they meet.
    LoadRoom({"..^..", ".....", "..www", "www..", ".....", ".....", "..~~~", "~~~..", ".....", ".....", "..@.."});
    GameCharacter& walker = SpawnDummy({0, 0, -5});
    const GameCharacterStats& stats = walker.Stats();
    const float speed = stats.ActualMovementSpeed();
    const int hp = walker.HP();
    const auto walkTo = [&](float z) {
        walker.MoveTo(Vec3(0, 0, z), false);
        ASSERT_TRUE(RunUntil([&] { return !walker.IsMoving(); }));
        RunFor(0.2);
    };

    for (const float z : {-1.5f, -0.9f}) {
        walkTo(z);
        EXPECT_FLOAT_EQ(stats.ActualMovementSpeed(), speed * 0.6f) << z;
    }
    walkTo(2.5f);
    EXPECT_FLOAT_EQ(stats.ActualMovementSpeed(), speed);
    EXPECT_TRUE(stats.IsCloaked());
    walkTo(4.5f);
    EXPECT_FALSE(stats.IsCloaked());
    EXPECT_EQ(walker.HP(), hp);
}

TEST_F(RoomZoneTest, AWalkerGoesRoundWaterAndAnAmphibianThroughIt) {
    LoadRoom({"..^..", ".....", ".~~~.", ".~~~.", ".~~~.", ".~~~.", ".~~~.", ".....", "..@.."});
    GameCharacter& walker = SpawnDummy({0, 0, -4});
    EXPECT_GT(Map::Instance().CalculatePath(walker, {0, 0, 4}).Corners().size(), 2u);
    walker.AmphibianIntensity = 1;
    EXPECT_EQ(Map::Instance().CalculatePath(walker, {0, 0, 4}).Corners().size(), 2u);
}

TEST_F(RoomZoneTest, ACharacterOverAPitIsEasedBackOntoTheGround) {
    LoadRoom({"..^..", ".....", ".___.", ".....", "..@.."});
    GameCharacter& walker = SpawnDummy({0, 0, -1.5f});
    walker.SetPositionCenter({0, 0, 0.2f});
    Map::Instance().DepenetrateCharacter(&walker);
    RunFrames(2);
    EXPECT_LT(walker.PositionCenter().z, 0.6f);
    RunFor(0.5);
    EXPECT_NEAR(walker.PositionCenter().z, 0.5f + walker.Stats().AgentRadius(), 0.06f);
}

}  // namespace
