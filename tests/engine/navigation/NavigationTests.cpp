/*
 * Builds small rooms out of box colliders and flat sheets, turns them into navigation data, and
 * checks the paths and nearest points found there. The Add helpers only fill the room and the
 * sheet list; nothing can be found on them until Build registers data for the agent types. Find
 * then leaves its result in the shared Path, which Walk and the corner checks read, so they speak
 * of the latest Find. Obstacles and links act on data already built, without another Build.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using enum NavPathStatus;

namespace {

// Agent types, ordered from the narrowest: the gap test compares them with <=, and -1 there stands
// for nobody fitting.
constexpr int Small = 0, Medium = 1, Large = 2;

class NavigationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _room = Node::Create("Room");
    }

    /// Sizes and places are (x, z).
    Node& AddBox(const char* layer, Vec2 center, Vec2 size, float top, float yaw = 0) {
        // The box reaches from y = -1 up to top. A wall with top 3 is 4 high and centred at y = 1;
        // ground with top 0 is 1 high and centred at -0.5.
        Node& box = Node::Create(layer, _room);
        box.SetLayer(Layers::Find(layer));
        box.SetPosition({center.x, (top - 1) / 2, center.y});
        box.SetRotation(Euler(0, yaw, 0));
        box.AddComponent<BoxCollider>().SetSize({size.x, top + 1, size.y});
        return box;
    }
    void AddGround(Vec2 center = {}, Vec2 size = {12, 22}) { AddBox("Terrain.Ground", center, size, 0); }
    Node& AddWall(Vec2 center, Vec2 size, float yaw = 0) { return AddBox("ObstaclePhysic.High", center, size, 3, yaw); }
    /// A wall across the room at z = 0, with a gap in its middle.
    void AddDoorway(float gap) {
        // Each wall's inner edge lies at gap / 2. A gap of 1 gives walls from 0.5 to 6.5 on both
        // sides, past the ground's edge at 6, so nobody gets round the outside.
        for (const float side : {-1.0f, 1.0f}) AddWall({side * (gap / 2 + 3), 0}, {6, 1});
    }
    void AddSheet(const char* area, Vec3 center, Vec2 size) {
        // The square is 2 wide, hence the scale by half the size. Its corners are ordered so that
        // both triangles face up.
        MeshData square{.Positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, .Indices = {0, 1, 2, 0, 2, 3}};
        const Mat4 world = Compose(center, Quat(), {size.x / 2, 0, size.y / 2});
        _sheets.push_back(NavSource::FromMesh(Mesh(std::move(square)), world, NavSettings::Area(area)));
    }

    // Sheets join the sources beside what the colliders give. Nodes in ignored are passed to both
    // collections, so that a door can stand in the room and yet leave its doorway open.
    void Build(std::vector<Ref<Node>> ignored = {}) {
        std::vector<NavSource> sources = _sheets;
        NavSource::Collect(*_room, Layers::Mask({"Terrain.Ground"}), NavSettings::Area("Ground"), ignored, sources);
        NavSource::Collect(*_room, Layers::Mask({"ObstaclePhysic.Low", "ObstaclePhysic.High"}),
                           NavSettings::NotWalkable, ignored, sources);
        for (int type = 0; type < NavSettings::AgentCount; ++type) {
            NavAgent agent = NavSettings::Agent(type);
            agent.VoxelSize = 0.05f;
            // The former data of this type goes first; otherwise a second Build would leave the
            // old room registered beside the new one.
            Navigation::Remove(_instances[type]);
            _instances[type] =
                Navigation::Add(std::make_shared<NavData>(agent, sources, Bounds::FromCenter(Up * 0.5f, {13, 2, 23})));
        }
    }
    // Destroys the walls and also the bodies that Walk left under the room. Sheets stay, and so
    // does the registered data until the next Build.
    void ClearRoom() {
        _room->DestroyNow();
        _room = Node::Create("Room");
    }

    static NavFilter Filter(int type, bool flies = false) {
        NavFilter filter;
        filter.AgentType = type;
        // One bit per area: a flyer may use only the third, a walker only the first two, so
        // neither strays onto the other's surface.
        filter.AreaMask = flies ? 0b100 : 0b011;
        return filter;
    }
    // A partial path counts as found; only PathInvalid goes with a false return. The default trip
    // crosses z = 0, where the doorways and pits are.
    NavPathStatus Find(const NavFilter& filter, Vec3 from = {0, 0, -8}, Vec3 to = {0, 0, 8}) {
        const bool found = Navigation::CalculatePath(from, to, filter, Path);
        EXPECT_EQ(found, Path.Status() != PathInvalid);
        return Path.Status();
    }

    /// Whether a mover of the agent's size gets to the end of the path, in little more than the path's length.
    bool Walk(int type) {
        constexpr float Stride = 0.05f;
        Node& body = Node::Create("Body", _room);
        // Neither mask in Build includes this layer, so a body is not collected as ground or
        // obstacle.
        body.SetLayer(Layers::Find("CharacterPhysic.PassCharacter"));
        body.SetPosition(Path.Corners().front());
        auto& mover = body.AddComponent<CharacterMover>();
        mover.SetRadius(NavSettings::Agent(type).Radius);
        for (const Vec3& corner : Path.Corners()) {
            // A line between two corners may graze a wall, which slows the body a little.
            for (int strides = RoundToInt(Distance(body.Position(), corner) * 1.5f / Stride) + 5; strides > 0;
                 --strides) {
                // Aiming anew each stride brings a body that slid along a wall back on course, and
                // the clamp keeps it from overshooting the corner.
                mover.Move(ClampLength(corner - body.Position(), Stride));
            }
            if (Distance(body.Position(), corner) > 0.05f) {
                ADD_FAILURE() << "stuck " << Distance(body.Position(), corner) << " before " << corner.x << ", "
                              << corner.z;
                return false;
            }
        }
        return true;
    }

    NavPath Path;

private:
    Ref<Node> _room;
    std::vector<NavSource> _sheets;
    std::array<NavInstance, NavSettings::AgentCount> _instances{};
};

TEST_F(NavigationTest, AMoverCanWalkEveryCompletePathOfAGeneratedRoom) {
    RandomGenerator random(7);
    const auto anywhere = [&] { return Vec2(random.Range(-5.5f, 5.5f), random.Range(-10.5f, 10.5f)); };
    int walked = 0;
    for (int room = 0; room < 8; ++room) {
        ClearRoom();
        AddGround();
        for (int block = 0; block < 24; ++block) {
            const Vec2 size(random.Range(1, 4), random.Range(1, 3));
            // Even rooms have walls with edges on whole units: a rounded 1 and a width of 3 span 1
            // to 4. Odd rooms have walls at any place and angle.
            room % 2 == 0 ? AddWall(glm::round(anywhere()) + size / 2.0f, size)
                          : AddWall(anywhere(), size, random.Range(0.0f, 90.0f));
        }
        Build();
        for (int trip = 0; trip < 45; ++trip) {
            const Vec2 from = anywhere(), to = anywhere();
            // Ends may fall inside a wall or in a closed-off part, so incomplete trips are
            // skipped.
            if (Find(Filter(trip % 3), {from.x, 0, from.y}, {to.x, 0, to.y}) != PathComplete) continue;
            ASSERT_TRUE(Walk(trip % 3)) << "room " << room << ", trip " << trip;
            ++walked;
        }
    }
    // Of 360 trips over 200 must be walked, lest the skipping leave the test with little to prove.
    EXPECT_GT(walked, 200);
}

TEST_F(NavigationTest, APathOverOpenGroundIsOneStraightLine) {
    AddGround();
    Build();
    RandomGenerator random(3);
    for (int trip = 0; trip < 50; ++trip) {
        const Vec3 from{random.Range(-5.0f, 5.0f), 0, random.Range(-10.0f, 10.0f)};
        const Vec3 to{random.Range(-5.0f, 5.0f), 0, random.Range(-10.0f, 10.0f)};
        ASSERT_EQ(Find(Filter(Medium), from, to), PathComplete);
        ASSERT_EQ(Path.Corners().size(), 2u);
        EXPECT_LT(Distance(Path.Corners()[0], from), 0.001f);
        EXPECT_LT(Distance(Path.Corners()[1], to), 0.001f);
    }
}

TEST_F(NavigationTest, AGapLetsThroughOnlyThoseWhoFit) {
    struct Case {
        float Gap;
        int LargestThatFits;
    };
    for (const Case c : {Case{0.5f, -1}, Case{0.8f, Small}, Case{1, Medium}, Case{1.4f, Large}}) {
        ClearRoom();
        AddGround();
        AddDoorway(c.Gap);
        Build();
        for (const int type : {Small, Medium, Large}) {
            EXPECT_EQ(Find(Filter(type)), type <= c.LargestThatFits ? PathComplete : PathPartial)
                << c.Gap << " " << type;
            // A partial path is walked too: it must end where the body can really stand.
            EXPECT_TRUE(Walk(type));
        }
    }
}

TEST_F(NavigationTest, AFlyerCrossesPitsAndLowObstaclesButNotHighOnes) {
    AddGround({0, -6}, {12, 10});
    AddGround({0, 6}, {12, 10});
    AddBox("ObstaclePhysic.Low", {0, 4}, {12, 2}, 0.8f);
    AddWall({0, -5}, {4, 4});
    AddSheet("Flight", Up, {12, 22});
    Build();
    EXPECT_EQ(Find(Filter(Medium)), PathPartial);
    // The sheet at height 1 clears the low box, whose top is 0.8, but the high wall pierces it, so
    // the path needs a corner to get round.
    EXPECT_EQ(Find(Filter(Medium, true), {0, 1, -9}, {0, 1, 8}), PathComplete);
    EXPECT_GT(Path.Corners().size(), 2u);

    NavHit hit;
    for (const Vec3& onOrIn : {Vec3(0, 0.8f, 4), Vec3(0, 0, -5)}) {
        EXPECT_FALSE(Navigation::SamplePosition(onOrIn, hit, 1, Filter(Small)));
    }
    ASSERT_TRUE(Navigation::SamplePosition({0, 0, -0.5f}, hit, 20, Filter(Medium)));
    // The nearer bank ends at z = -1, and the agent's centre must keep 0.45 back from that edge.
    EXPECT_NEAR(hit.Position.z, -1.45f, 0.06f);
}

TEST_F(NavigationTest, ACarvedDoorwayClosesAndOpensAgain) {
    AddGround();
    AddDoorway(2);
    Node& ignoredDoor = AddWall({}, {2, 1});
    Build({ignoredDoor});
    for (const char* shape : {R"("size": [2, 2, 0.2])", R"("shape": "Capsule", "radius": 0.6)"}) {
        EXPECT_EQ(Find(Filter(Small)), PathComplete);
        auto& obstacle = Place<NavObstacle>(fmt::format(R"({{"NavObstacle": {{{}}}}})", shape));
        EXPECT_EQ(Find(Filter(Small)), PathPartial);
        EXPECT_LT(Path.Corners().back().z, -0.35f);
        obstacle.GetNode().SetPosition({4, 0, 5});
        EXPECT_EQ(Find(Filter(Small)), PathComplete);
        obstacle.GetNode().SetPosition({});
        EXPECT_EQ(Find(Filter(Small)), PathPartial);
        // Reopens the doorway for the next shape, whose first check expects a complete path.
        obstacle.SetEnabled(false);
    }
}

TEST_F(NavigationTest, SlowGroundIsAvoidedAsFarAsItsCostSays) {
    AddGround();
    AddSheet("GroundSlow", {}, {3, 10});
    Build();
    NavHit hit;
    ASSERT_TRUE(Navigation::SamplePosition({}, hit, 1, Filter(Small)));
    EXPECT_EQ(hit.Area, NavSettings::Area("GroundSlow"));

    for (const float cost : {0.5f, 3.0f}) {
        NavFilter filter = Filter(Small);
        filter.SetAreaCost(NavSettings::Area("GroundSlow"), cost);
        ASSERT_EQ(Find(filter), PathComplete);
        // The slow sheet ends at x = 1.5. With other ground at 1 per unit, cost 3 makes the
        // straight way 6 + 10 * 3 = 36, against about 16.7 along the sheet's edge.
        const bool goesRound =
            std::ranges::any_of(Path.Corners(), [](Vec3 corner) { return std::abs(corner.x) > 1.4f; });
        EXPECT_EQ(goesRound, cost > 1);
    }
}

TEST_F(NavigationTest, ALinkJoinsTwoBanksAndItsEndsAreCorners) {
    AddGround({0, -6}, {12, 10});
    AddGround({0, 6}, {12, 10});
    Build();
    EXPECT_EQ(Find(Filter(Large)), PathPartial);
    auto& link = Place<OffMeshLink>(R"({"OffMeshLink": {"start": "./A", "end": "./B"},
        "children": {"A": {"position": [3, 0, 1.5]}, "B": {"position": [3, 0, -1.5]}}})");
    ASSERT_EQ(Find(Filter(Large)), PathComplete);
    ASSERT_EQ(Path.Corners().size(), 4u);
    // The trip runs towards positive z, so it enters the link at End and leaves at Start. That is
    // why it fails once the link works one way only.
    EXPECT_EQ(Path.Corners()[1], link.End->Position());
    EXPECT_EQ(Path.Corners()[2], link.Start->Position());
    link.Bidirectional = false;
    EXPECT_EQ(Find(Filter(Large)), PathPartial);
}

TEST_F(NavigationTest, NonsenseGivesAMiss) {
    NavHit hit;
    Build();
    EXPECT_EQ(Find(Filter(Small)), PathInvalid) << "no ground";

    AddGround();
    // Walls without size or with a NaN place must not spoil the ground around them.
    AddWall({2, 2}, {0, 0});
    AddWall({NaN, 0}, {1, 1});
    Place(R"({"NavObstacle": {"size": "NaN"}})");
    Build();
    EXPECT_EQ(Find(Filter(Small)), PathComplete);
    EXPECT_EQ(Find(NavFilter()), PathInvalid);
    EXPECT_EQ(Find(Filter(Small), {}, {}), PathComplete);
    EXPECT_TRUE(Navigation::SamplePosition({50, 0, 0}, hit, Infinity, Filter(Small)));
    EXPECT_FALSE(Navigation::SamplePosition({}, hit, NaN, Filter(Small)));
    for (const float bad : {NaN, Infinity, 1e30f}) {
        EXPECT_FALSE(Navigation::SamplePosition({bad, 0, 0}, hit, 20, Filter(Small)));
        EXPECT_EQ(Find(Filter(Small), {}, {0, 0, bad}), PathInvalid);
    }

    ExpectError("Navigation cannot be built");
    Navigation::Add(
        std::make_shared<NavData>(NavSettings::Agent(Large), std::vector<NavSource>(), Bounds{{}, Vec3(NaN)}));
    // The failed data must not disturb what Build registered for the same agent type.
    EXPECT_TRUE(Navigation::SamplePosition({}, hit, 1, Filter(Large)));
}

}  // namespace
