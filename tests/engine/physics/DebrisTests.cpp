#include "engine/physics/RigidBody.h"
#include "tests/support/PhysicsTest.h"

using namespace engine;

namespace {

class DebrisTest : public PhysicsTest {
protected:
    RigidBody& AddShard(Vec3 position) {
        return Add<RigidBody>("Default", position, R"("scale": 0.15, "BoxCollider": {}, "RigidBody": {})");
    }
};

}  // namespace

TEST_F(DebrisTest, AnExplosionScattersShardsThatComeToRestOnFlatGround) {
    Add("Terrain.Ground", {}, R"("MeshCollider": {"triangles": [0, 1, 2, 0, 2, 3],
        "vertices": [[-30, 0, -30], [-30, 0, 30], [30, 0, 30], [30, 0, -30]]})");
    std::vector<RigidBody*> shards;
    for (float yaw = 0; yaw < 360; yaw += 18) shards.push_back(&AddShard(DirectionOfYaw(yaw) * 0.4f + Up * (0.2f + yaw / 300)));
    RigidBody& outOfReach = AddShard({4, 0.075f, 0});
    EXPECT_FALSE(AddMover({3, 0, 0}).Move(Right * 2.f)) << "debris is in nobody's way";

    outOfReach.AddExplosionPush(12, Up, 3, 1);
    for (RigidBody* shard : shards) shard->AddExplosionPush(12, Up, 3, 1);
    RunFor(3.5);
    for (const RigidBody* shard : shards) {
        const Vec3 at = shard->GetNode().Position();
        EXPECT_NEAR(at.y, 0.075f, 0.04f);
        EXPECT_GT(Length(at), 1);
    }
    EXPECT_THAT(outOfReach.GetNode().Position(), IsNearPoint(Vec3(4, 0.075f, 0), 0.05f));
}

TEST_F(DebrisTest, ABodyFollowsItsNodeItsConstraintsAndTheTimeScale) {
    RigidBody& body = AddShard({0, 5, 0});
    RunFor(0.3);
    EXPECT_LT(body.GetNode().Position().y, 4.5f);

    body.GetNode().SetPosition({7, 2, 0});
    body.SetConstraints(RigidBody::ConstraintsType::FreezePositionY);
    RunFor(0.3);
    EXPECT_THAT(body.GetNode().Position(), IsNearPoint(Vec3(7, 2, 0), 1e-4f));

    body.SetVelocity(Right);
    Time::SetScale(0);
    RunFor(0.3);
    EXPECT_EQ(body.GetNode().Position().x, 7);

    EXPECT_FALSE(Physics::CheckSphere({7, 2, 0}, 1, All));
    body.SetIsKinematic(true);
    EXPECT_TRUE(Physics::CheckSphere({7, 2, 0}, 1, All));
}
