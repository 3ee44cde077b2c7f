/*
 * Asks the physics queries about box, sphere, capsule and mesh colliders and compares the answers
 * with distances worked out by hand. The first tests cover casts, with their distance, point and
 * normal; later ones cover overlaps, broken input and the triangles a collider hands out. Queries
 * are mostly made right after a collider is added or moved, with no frame in between, so they must
 * see the node's present state. Several tests share one table of shapes, built to present the same
 * near side to a cast.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/support/PhysicsTest.h"

using namespace engine;

namespace {

using QueryTest = PhysicsTest;

/// Each has its near side at z = -0.5 and reaches from y = -0.5 to 0.5.
constexpr const char* Shapes[] = {
    R"("BoxCollider": {})", R"("scale": 2, "SphereCollider": {"radius": 0.25})",
    R"("CapsuleCollider": {"height": 3, "axis": "X"})",
    R"("MeshCollider": {"convex": true, "vertices": [[-2, -0.5, -0.5], [2, -0.5, -0.5], [0, 0.5, -0.5], [0, 0, 1]]})",
    R"("MeshCollider": {"vertices": [[-2, -0.5, -0.5], [2, -0.5, -0.5], [2, 0.5, -0.5], [-2, 0.5, -0.5]],
                        "triangles": [0, 2, 1, 0, 3, 2]})"};

}  // namespace

TEST_F(QueryTest, CastsFindTheDistancePointAndNormalOfEveryShape) {
    for (const char* shape : Shapes) {
        SCOPED_TRACE(shape);
        Collider& target = Add("Default", {}, shape);
        // This puts the near side at z = 9.5, from which the expected distances follow.
        target.GetNode().SetPosition({0, 0, 10});
        std::array<CastHit, 2> boxHits;
        ASSERT_EQ(Physics::BoxCastAll({}, Vec3(0.1f), Quat(), Forward, 100, All, boxHits), 1);
        // What is cast touches earlier by its own radius or half size: 9.5 for the ray, 9.2 for
        // radius 0.3 and 9.4 for the box of half size 0.1. The ray's direction has length 3, yet
        // its distance must still come in world units.
        const std::pair<std::optional<CastHit>, float> casts[] = {
            {Physics::Raycast({}, Forward * 3.f, Infinity, All), 9.5f},
            {Physics::SphereCast({}, 0.3f, Forward, 20, All), 9.2f},
            {Physics::CapsuleCast(-Up, Up, 0.3f, Forward, 20, All), 9.2f},
            {boxHits[0], 9.4f}};
        for (const auto& [hit, distance] : casts) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Collider, &target);
            EXPECT_NEAR(hit->Distance, distance, 1e-3f);
            EXPECT_NEAR(hit->Point.z, 9.5f, 1e-3f);
            EXPECT_THAT(hit->Normal, IsNearPoint(-Forward, 0.01f));
        }
        // The near side is 9.5 away, so this length ends just short of it.
        EXPECT_FALSE(Physics::Raycast({}, Forward, 9.4f, All));
        // The shapes reach up to 0.5, so a ray at 0.6 passes over them.
        EXPECT_FALSE(Physics::Raycast(Up * 0.6f, Forward, 20, All));
        EXPECT_FALSE(Physics::Raycast({}, Forward, 20, Layers::Mask({"UI"})));
        target.GetNode().DestroyNow();
    }
}

TEST_F(QueryTest, ASlantedCastAtHeightZeroGetsTheWallsOwnNormalEvenAtASeam) {
    // The wall's near face is at z = 10 and its foot at height 0, so the casts below run exactly
    // along the bottom edge of the blocks.
    for (float x = -20; x <= 20; ++x) AddBlock({x, 1, 10.5f}, {1, 2, 1});
    // At 60 degrees the ray meets the wall at x = 17.3, still within its 20.5. The odd step
    // spreads the hits over the faces and close to the seams.
    for (float yaw = -60; yaw <= 60; yaw += 0.37f) {
        SCOPED_TRACE(yaw);
        const Vec3 direction = DirectionOfYaw(yaw);
        const auto ray = Physics::Raycast({}, direction, 100, All);
        ASSERT_TRUE(ray);
        // Stretching the direction until its z is 10 gives the point where the ray crosses the
        // wall's plane.
        ASSERT_THAT(ray->Point, IsNearPoint(direction * 10.f / direction.z, 0.005f));
        ASSERT_THAT(ray->Normal, IsNearPoint(-Forward, 0.01f));

        std::array<CastHit, 32> hits;
        const int count = Physics::BoxCastAll({}, Vec3(0.1f), LookRotation(direction), direction, 100, All, hits);
        // Checked first, because the search for the nearest hit needs at least one.
        ASSERT_GT(count, 0);
        // The nearest is searched for, so the test does not rely on the order in which hits are
        // written.
        const CastHit nearest = std::ranges::min(std::span(hits).first(count), {}, &CastHit::Distance);
        ASSERT_THAT(nearest.Normal, IsNearPoint(-Forward, 0.01f));
    }
}

TEST_F(QueryTest, ABoxCastReachesAsFarAsItsCornersAtAnyTurn) {
    AddBlock({0, 0, 10.5f}, {40, 2, 1});
    for (const float yaw : {0.f, 30.f, 45.f}) {
        SCOPED_TRACE(yaw);
        // A box turned with its way meets the wall with its farthest corner.
        const Vec3 direction = DirectionOfYaw(yaw);
        // How far the turned box extends along z: 0.1 at yaw 0 and 0.141 at 45 degrees, where the
        // cast then travels (10 - 0.141) / 0.707 = 13.94.
        const float reach = 0.1f * (std::abs(direction.x) + std::abs(direction.z));
        std::array<CastHit, 2> hits;
        ASSERT_EQ(Physics::BoxCastAll({}, Vec3(0.1f), LookRotation(direction), direction, 100, All, hits), 1);
        EXPECT_NEAR(hits[0].Distance, (10 - reach) / direction.z, 1e-4f);
        EXPECT_NEAR(hits[0].Point.z, 10, 1e-4f);
        EXPECT_THAT(hits[0].Normal, IsNearPoint(-Forward, 1e-4f));
    }
}

TEST_F(QueryTest, OnlyAnAllHitsCastReportsWhatItStartsInside) {
    Collider &around = AddBlock({}, Vec3(2)), &ahead = AddBlock({0, 0, 5}, Vec3(2));
    EXPECT_EQ(Physics::Raycast({}, Forward, 10, All)->Collider, &ahead);
    // The sphere's centre is outside the first block, whose side is at z = -1, but its radius of
    // 0.2 already reaches in. That counts as starting inside.
    EXPECT_EQ(Physics::SphereCast({0, 0, -1.1f}, 0.2f, Forward, 10, All)->Collider, &ahead);

    std::array<CastHit, 4> hits;
    ASSERT_EQ(Physics::SphereCastAll({}, 0.2f, Forward, 10, All, hits), 2);
    EXPECT_EQ(hits[0].Collider, &around);
    // What the cast starts in is reported at distance 0, ahead of the block it meets later.
    EXPECT_EQ(hits[0].Distance, 0);
}

TEST_F(QueryTest, OverlapsFillTheBufferInAStableOrder) {
    // The one added first is the farther one, so an order by distance would show up as a failure.
    Collider &first = AddMover({2, 0, 0}), &second = AddMover({1, 0, 0});
    auto& trigger =
        Add<CapsuleCollider>("Default", {5, 1, 0}, R"("CapsuleCollider": {"isTrigger": true, "radius": 4})");
    EXPECT_EQ(trigger.Height(), 2);
    // Changing the layer and setting it back must not move the collider to the end of the order.
    first.GetNode().SetLayer(Layers::Find("UI"));
    first.GetNode().SetLayer(second.GetNode().Layer());

    std::array<Collider*, 4> found{};
    EXPECT_EQ(Physics::OverlapCapsule(-Up, Up, 2, All, found), 3);
    EXPECT_THAT(found, testing::ElementsAre(&first, &second, &trigger, nullptr));
    EXPECT_EQ(Physics::OverlapBox(Up, Vec3(2), Euler(0, 45, 0), All, found, Triggers::Ignore), 2);
    // A buffer with one slot limits the result to 1, although more colliders are in reach.
    EXPECT_EQ(Physics::OverlapSphere(Up, 2, All, std::span(found).first(1)), 1);
    // The point lies 3.9 above the centre. The height of 2 is less than twice the radius of 4, so
    // the radius alone decides.
    EXPECT_TRUE(Physics::CheckSphere({5, 4.9f, 0}, 0, All)) << "a wide capsule is a sphere";
}

TEST_F(QueryTest, DegenerateInputMisses) {
    // Straight ahead at 1.5, so the rays below would hit it if their input were valid.
    AddBlock({0, 0, 2}, Vec3(1));
    for (const char* shape : Shapes) {
        // Colliders at NaN or infinite places must not disturb the queries for the others.
        Add("HitEffectPhysic", Vec3(NaN), shape).SetIsTrigger(true);
        Add("Default", Vec3(Infinity), shape);
        Add("Default", {9, 0, 0}, shape).GetNode().SetLocalScale(Vec3(0));
    }
    Add("Default", {}, R"("MeshCollider": {"convex": true})");
    AddMover(Vec3(NaN)).Move(Forward);
    EXPECT_FALSE(AddMover({0, 0, -5}).Move(Right));
    RunFrames();

    EXPECT_FALSE(Physics::Raycast({}, {}, 5, All));
    EXPECT_FALSE(Physics::Raycast({}, Forward, 0, All));
    EXPECT_FALSE(Physics::Raycast({}, Forward, NaN, All));
    EXPECT_FALSE(Physics::Raycast({}, Vec3(NaN), 5, All));
    EXPECT_FALSE(Physics::Raycast({0, NaN, 0}, Forward, 5, All));
    EXPECT_FALSE(Physics::CheckSphere({}, NaN, All));
    EXPECT_FALSE(Physics::CheckSphere({}, 1, All));
    // The shapes scaled to nothing at x = 9 can still be hit, as a point: 9 minus the radius of
    // 0.5.
    EXPECT_NEAR(Physics::SphereCast({}, 0.5f, Right, 20, All)->Distance, 8.5f, 1e-3f);

    ExpectError("indices into its vertices");
    // Index 2 points past the two vertices. The mesh is refused with an error and leaves nothing
    // to hit.
    Add<MeshCollider>("Default", {}, R"("MeshCollider": {})").SetMesh({Up, Right}, {0, 1, 2});
    EXPECT_FALSE(Physics::CheckSphere({}, 1, All));
}

TEST_F(QueryTest, ACollidersTrianglesFaceOutward) {
    for (const char* shape : Shapes) {
        Collider& collider = Add("Default", {3, 4, 5}, shape);
        collider.GetNode().SetRotation(Euler(20, 50, 0));
        // A disabled collider must still hand out its triangles.
        collider.SetEnabled(false);
        std::vector<Vec3> corners;
        collider.AppendTriangles(corners);
        ASSERT_GE(corners.size(), 6u) << shape;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 normal = Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            // The corner order gives the normal. It must point away from the node's position, or
            // at worst be level with it but for rounding.
            ASSERT_GT(Dot(normal, corners[i] - Vec3(3, 4, 5)), -1e-5f) << shape;
        }
    }
}
