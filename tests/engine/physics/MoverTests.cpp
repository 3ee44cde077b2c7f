/*
 * Walks character movers against walls, obstacles and each other, and checks where they stop,
 * slide or pass. Move acts at once, so these tests need no frames: they set a position, call Move
 * and read the node. The expected numbers rest on a mover whose radius is about 0.46. Move returns
 * whether something was in the way.
 */
#include "engine/core/Random.h"
#include "tests/support/PhysicsTest.h"

using namespace engine;

using MoverTest = PhysicsTest;

TEST_F(MoverTest, SlidesAlongAWallOfBlocksAndRoundItsEnd) {
    // Six blocks side by side form a wall with its near face at z = 0.5 and its end at x = 5.5.
    for (float x = 0; x <= 5; ++x) AddBlock({x, 1, 1}, {1, 2, 1});
    CharacterMover& mover = AddMover({0, 0, 0});
    EXPECT_FALSE(mover.Move({0, 0, -0.01f}));
    // Fifty steps of 0.1 must give the full 5 units along x, although each one also presses into
    // the wall.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(mover.Move({0.1f, 0, 0.1f}));
    EXPECT_THAT(mover.GetNode().Position(), IsNearPoint(Vec3(5, 0, 0.04f), 0.01f)) << "no seam may hold it up";

    // With its centre past the wall's end, walking straight ahead carries it round the corner.
    mover.GetNode().SetPosition({5.7f, 0, -1});
    for (int i = 0; i < 50; ++i) mover.Move({0, 0, 0.1f});
    // The corner pushes the mover out to 5.5 plus its radius of 0.46.
    EXPECT_NEAR(mover.GetNode().Position().x, 5.96f, 0.04f);
    EXPECT_GT(mover.GetNode().Position().z, 3);
}

TEST_F(MoverTest, PassesExactlyWhatItsLayerPasses) {
    // Tells for a layer whether it goes through another character, a pit and a low obstacle.
    struct Case {
        std::string layer;
        bool character, pit, low;
    };
    // One lane for each kind, and a wall of no thickness in the last.
    AddMover({0, 0, 2});
    AddBlock({3, 0, 2}, {2, 1.2f, 1}, "ObstaclePhysic.Pit");
    AddBlock({6, 0, 2}, {2, 1.2f, 1}, "ObstaclePhysic.Low");
    // Solid for each of the layers tried, so the last lane is expected to be blocked throughout.
    AddBlock({9, 1, 2}, {2, 2, 0});
    CharacterMover& mover = AddMover({});
    for (const Case& c :
         {Case{"Default", false, false, false}, Case{"PassCharacter", true, false, false},
          Case{"PassPitObstacle", false, true, false}, Case{"PassCharacterPitObstacle", true, true, false},
          Case{"PassLowObstacle", false, false, true}, Case{"PassAll", true, true, true}}) {
        mover.GetNode().SetLayer(Layers::Find("CharacterPhysic." + c.layer));
        std::vector<bool> passed;
        for (const float lane : {0.f, 3.f, 6.f, 9.f}) {
            mover.GetNode().SetPosition({lane, 0, 0});
            // Each step is 1.33 long. From z = 1.33 the next would end at 2.67, touching the thin
            // wall at z = 2 at neither end, so the way between must be tested too.
            for (int i = 0; i < 4; ++i) mover.Move(Forward * 40.f / 30.f);
            passed.push_back(mover.GetNode().Position().z > 2);
        }
        EXPECT_THAT(passed, testing::ElementsAre(c.character, c.pit, c.low, false)) << c.layer;
    }
}

TEST_F(MoverTest, NeverEntersAnObstacleOrLeavesTheRoomAtDashSpeed) {
    for (const float side : {-5.f, 5.f}) {
        AddBlock({side, 1, 0}, {0, 2, 10});
        AddBlock({0, 1, side}, {10, 2, 0});
    }
    const char* layer = "ObstaclePhysic.High";
    Add(layer, {2, 1, 3}, R"("rotation": [0, 70, 0], "BoxCollider": {"size": [0.1, 2, 6]})");
    Add(layer, {-3, 1, 2}, R"("rotation": [20, 30, 0], "BoxCollider": {"size": [1, 3, 1]})");
    Add(layer, {3, 1, -2}, R"("CapsuleCollider": {"height": 4})");
    Add(layer, {-2, 0, -2}, R"("MeshCollider": {"convex": true,
        "vertices": [[0, 0, 0], [2, 0, -2.5], [-2, 0, -1], [0, 2, 0], [2, 2, -2.5], [-2, 2, -1]]})");
    CharacterMover& mover = AddMover({});
    // A fixed seed gives the same dashes in each run, so the dash number in a failure can be found
    // again.
    RandomGenerator random(3);
    float travelled = 0;
    for (int dash = 0; dash < 3000; ++dash) {
        // Odd dashes take steps of 1.33 and even ones of 0.13, so both long leaps and small slides
        // are tried.
        const Vec3 step = DirectionOfYaw(random.Range(0.f, 360.f)) * 40.f / (dash % 2 ? 30.f : 300.f);
        for (int frame = 0; frame < 6; ++frame) {
            const Vec3 before = mover.GetNode().Position();
            mover.Move(step);
            const Vec3 at = mover.GetNode().Position();
            travelled += Distance(before, at);
            ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), 4.56f) << dash;
            // The probe is a little thinner than the mover, which leaves room for rounding when it
            // touches an obstacle.
            ASSERT_FALSE(Physics::CheckSphere(at + Up, 0.44f, Layers::Mask({layer}))) << dash;
        }
    }
    // Unhindered, the 18000 steps would add up to about 13200.
    EXPECT_GT(travelled, 5000) << "it must not stay wedged";
}

TEST_F(MoverTest, CanLeaveWhatItOverlapsButNotGoDeeper) {
    AddMover({0, 0, 0.5f});
    CharacterMover& mover = AddMover({});
    EXPECT_TRUE(mover.Move({0, 0, 0.1f}));
    // The centres are 0.5 apart, less than two radii, so a step closer must not move it at all.
    EXPECT_EQ(mover.GetNode().Position(), Vec3());
    EXPECT_FALSE(mover.Move({0, 0, -0.1f}));

    // With both centres on one spot there is no direction pointing apart, and it must still get
    // away.
    mover.GetNode().SetPosition({0, 0, 0.5f});
    mover.Move({1, 0, 0});
    EXPECT_THAT(mover.GetNode().Position(), IsNearPoint(Vec3(1, 0, 0.5f), 1e-4f));

    ExpectError("was ignored");
    mover.Move({NaN, 0, 0});
    EXPECT_TRUE(IsFinite(mover.GetNode().Position()));
}
