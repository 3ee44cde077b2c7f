/*
 * Drops small rigid bodies on different grounds and checks where they end up after a few simulated
 * seconds. The tests cover blasts, bodies of no size, and changes made from outside through the
 * node, the constraints and the time scale. They read positions from the node, which the
 * simulation writes back as frames run.
 */
#include "engine/physics/RigidBody.h"
#include "tests/support/PhysicsTest.h"

using namespace engine;

namespace {

class DebrisTest : public PhysicsTest {
protected:
    // A cube of side 0.15, so its centre lies at 0.075 when it rests flat on ground at height 0.
    RigidBody& AddShard(Vec3 position) {
        return Add<RigidBody>("Default", position, R"("scale": 0.15, "BoxCollider": {}, "RigidBody": {})");
    }
};

}  // namespace

TEST_F(DebrisTest, AnExplosionScattersShardsThatComeToRestOnTheGround) {
    // Both grounds have their top at height 0: a box half a unit thick, and a flat sheet of two
    // triangles.
    for (const char* shape : {R"("BoxCollider": {"center": [0, -0.25, 0], "size": [30, 0.5, 30]})",
                              R"("MeshCollider": {"triangles": [0, 1, 2, 0, 2, 3],
                                  "vertices": [[-15, 0, -15], [-15, 0, 15], [15, 0, 15], [15, 0, -15]]})"}) {
        SCOPED_TRACE(shape);
        Collider& ground = Add("Terrain.Ground", {}, shape);
        std::vector<RigidBody*> shards;
        // Twenty shards in a ring of radius 0.4, rising from 0.2 to 1.34 so that they start at
        // different heights.
        for (float yaw = 0; yaw < 360; yaw += 18) {
            shards.push_back(&AddShard(DirectionOfYaw(yaw) * 0.4f + Up * (0.2f + yaw / 300)));
            shards.back()->AddExplosionPush(12, Up, 3, 1);
        }
        // About 4.1 from the blast's centre, beyond its radius of 3, so the same push must leave
        // it where it is.
        RigidBody& outOfReach = AddShard({4, 0.075f, 0});
        outOfReach.AddExplosionPush(12, Up, 3, 1);

        RunFor(3.5);
        for (const RigidBody* shard : shards) {
            ASSERT_NEAR(shard->GetNode().Position().y, 0.075f, 0.04f);
            ASSERT_GT(Length(shard->GetNode().Position()), 1);
        }
        EXPECT_THAT(outOfReach.GetNode().Position(), IsNearPoint(Vec3(4, 0.075f, 0), 0.1f));

        // A shard that has come to rest must still notice that its support is gone. This also
        // clears the way for the next ground.
        ground.GetNode().DestroyNow();
        RunFor(0.5);
        EXPECT_LT(outOfReach.GetNode().Position().y, -1);
    }
}

TEST_F(DebrisTest, PiecesOfEveryShapeLandEvenWithoutSize) {
    AddBlock({0, -0.5f, 0}, {30, 1, 30}, "Terrain.Ground");
    std::vector<Collider*> pieces;
    for (const char* shape :
         {R"("BoxCollider": {})", R"("SphereCollider": {})", R"("CapsuleCollider": {})",
          R"("MeshCollider": {"convex": true, "vertices": [[0, 1, 0], [1, 0, 0], [0, 0, 1], [-1, 0, -1]]})"}) {
        // An unmoving copy of no size lies at the origin, right below the point where the pieces
        // are dropped.
        Add("Terrain.Ground", {}, fmt::format(R"("scale": 0, {})", shape));
        for (const float scale : {0.f, 0.2f}) {
            pieces.push_back(
                &Add("Default", Up * 2.f, fmt::format(R"("scale": {}, "RigidBody": {{}}, {})", scale, shape)));
        }
    }
    RunFor(3);
    for (const Collider* piece : pieces) EXPECT_NEAR(piece->WorldBounds().Min.y, 0, 0.05f) << piece->GetType().Name;
}

TEST_F(DebrisTest, ABodyFollowsItsNodeItsConstraintsAndTheTimeScale) {
    RigidBody& body = AddShard({0, 5, 0});
    RunFor(0.3);
    EXPECT_LT(body.GetNode().Position().y, 4.5f);

    body.GetNode().SetPosition({7, 2, 0});
    body.SetConstraints(RigidBody::ConstraintsType::FreezePositionY);
    RunFor(0.3);
    EXPECT_THAT(body.GetNode().Position(), IsNearPoint(Vec3(7, 2, 0), 1e-4f));

    // The position is compared exactly, since at time scale 0 even a body with a velocity must not
    // creep.
    body.SetVelocity(Right);
    Time::SetScale(0);
    RunFor(0.3);
    EXPECT_EQ(body.GetNode().Position().x, 7);

    // The falling kind of body is at this very point, yet the query passes over it; a kinematic
    // one there is found.
    EXPECT_FALSE(Physics::CheckSphere({7, 2, 0}, 1, All));
    Add("Default", {7, 2, 0}, R"("BoxCollider": {}, "RigidBody": {"isKinematic": true})");
    EXPECT_TRUE(Physics::CheckSphere({7, 2, 0}, 1, All));
}
