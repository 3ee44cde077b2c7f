/*
 * Probes a cone collider with tiny spheres and uses its trigger flag to see when the mesh is
 * rebuilt.
 */
#include "tests/support/PhysicsTest.h"
#include "toolkit/physics/ConeCollider.h"

using namespace engine;
using toolkit::ConeCollider;

using ConeColliderTest = PhysicsTest;

TEST_F(ConeColliderTest, CoversItsSliceAndIsRebuiltOnlyByARealChange) {
    auto& cone = Add<ConeCollider>("Default", {}, R"("MeshCollider": {}, "ConeCollider": {})");
    const MeshCollider& mesh = *cone.GetComponent<MeshCollider>();
    const auto covers = [](float yaw, float distance) {
        return Physics::CheckSphere(DirectionOfYaw(yaw) * distance, 0.01f, All);
    };
    // A closed mesh of V vertices has 2V - 4 triangles: 8 give 12, hence 36 indices; 18 give 32,
    // hence 96.
    EXPECT_EQ(mesh.Vertices().size(), 8u);
    EXPECT_EQ(mesh.Triangles().size(), 36u);
    EXPECT_TRUE(covers(-14, 1.9f));
    EXPECT_FALSE(covers(17, 1.9f));
    EXPECT_FALSE(covers(0, 2.1f));

    cone.SetIsTrigger(false);
    // 30 is already the angle, so the cleared flag stays cleared; a rebuild sets it again, as 90
    // does below.
    cone.SetAngle(30);
    EXPECT_FALSE(cone.IsTrigger());
    cone.SetAngle(90);
    cone.SetRadius(5);
    EXPECT_TRUE(cone.IsTrigger());
    EXPECT_EQ(mesh.Vertices().size(), 18u);
    EXPECT_EQ(mesh.Triangles().size(), 96u);
    EXPECT_TRUE(covers(44, 4.8f));

    cone.SetAngle(0);
    EXPECT_EQ(mesh.Vertices().size(), 6u);
    EXPECT_TRUE(covers(0, 4));
}
