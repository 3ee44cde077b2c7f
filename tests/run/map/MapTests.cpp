/*
 * Checks what the map does with a loaded room: finding ground and paths, stopping bodies and rays,
 * setting light and ambience, and drawing the minimap. Rooms are written as rows of signs and
 * centred on their node, so the expected coordinates follow from the grid's size. The tests share
 * the one Map instance, which holds a single room, so those that load several unload in between.
 * Loading and fading need simulated time, which is why frames run before most checks.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterEnums.h"
#include "game/run/Layer.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapInfo.h"
#include "game/run/map/MapOffMeshLink.h"
#include "game/run/map/MinimapGenerator.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Rooms.h"

using namespace engine;
using namespace game;
using enum GameCharacterSize;

namespace {

// Five by four cells around the origin reach from -2.5 to 2.5 in x and from -2 to 2 in z. The
// first row is the far one, with the exit, and the last holds the entrance.
const std::vector<std::string> Field{"..^..", ".....", ".....", "..@.."};

class MapTest : public EngineTest {
protected:
    MapInfo& LoadRoom(const std::vector<std::string>& grid, std::string_view members = {}) {
        auto& room = Place<MapInfo>(RoomText(grid, {}, members));
        RunFor(0.2);
        return room;
    }
};

TEST_F(MapTest, OneRoomIsLoadedAtATime) {
    Map& map = Map::Instance();
    std::vector<bool> loadedAtNotice;
    map.InfoChanged.Add([&](Map&) { loadedAtNotice.push_back(map.IsLoaded()); });
    // Without a room this overload gives the asked place back unchanged, while the one that fills
    // a NavHit reports false, as seen further down.
    EXPECT_EQ(map.SamplePosition({9, 2, 9}, Small, false, 20), Vec3(9, 2, 9));

    const Ref<MapInfo> first = LoadRoom(Field);
    const Ref<Node> second = Place(RoomText(Field));
    RunFrames(2);
    // The room that came second is destroyed, and the first stays the current one.
    EXPECT_FALSE(second);
    EXPECT_EQ(map.CurrentInfo(), first);
    EXPECT_TRUE(map.IsLoaded());
    // Each coordinate is clamped by itself: x from 9 to 2.5, y from 2 to 0.5 and z from -9 to -2.
    EXPECT_EQ(map.GetPositionWithinPlondra({9, 2, -9}), Vec3(2.5f, 0.5f, -2));

    EXPECT_TRUE(map.Unload());
    EXPECT_FALSE(map.Unload());
    RunFrames();
    EXPECT_FALSE(first);
    NavHit hit;
    EXPECT_FALSE(map.SamplePosition({}, hit, Small, false, 20));
    // Exactly two notices come in the whole test, the first of them while the map does not count
    // as loaded yet.
    EXPECT_THAT(loadedAtNotice, testing::ElementsAre(false, true));
}

TEST_F(MapTest, EachKindOfCellStopsWhomItShould) {
    struct Case {
        char Sign;
        bool IsWalked, IsFlown;
        // Null means that the ray meets no obstacle on its way across the row.
        const char* Layer;
    };
    for (const Case c : {Case{'~', true, true}, Case{'w', true, true}, Case{'_', false, true, "ObstaclePhysic.Pit"},
                         Case{'o', false, true, "ObstaclePhysic.Low"}, Case{'X', false, false, "ObstaclePhysic.High"},
                         Case{'#', false, false, "ObstaclePhysic.High"}}) {
        SCOPED_TRACE(c.Sign);
        // The tested sign fills the whole middle row, so nothing leads round it. Entrance and exit
        // both lie in the top row, because a room whose exit is cut off would be refused.
        LoadRoom({"..^@.", ".....", std::string(5, c.Sign), ".....", "....."});
        NavPath path;
        for (const bool flies : {false, true}) {
            // The call succeeds for a blocked row too. Only the status tells whether the path
            // reaches its end.
            ASSERT_TRUE(Map::Instance().CalculatePath({0, 0, -1.5f}, {0, 0, 1.5f}, path, Huge, flies));
            EXPECT_EQ(path.Status() == NavPathStatus::PathComplete, flies ? c.IsFlown : c.IsWalked);
        }
        const auto hit = Physics::Raycast({0, 0.5f, -1.5f}, Forward, 3, Layer::MaskObstacles());
        EXPECT_EQ(hit ? hit->Collider->GetNode().Layer() : -1, c.Layer ? Layers::Find(c.Layer) : -1);
        NavHit ground;
        Map::Instance().SamplePosition({}, ground, Small, false, 20);
        EXPECT_EQ(ground.Area == NavSettings::Area("GroundSlow"), c.Sign == '~');
        Map::Instance().Unload();
        RunFrames();
    }
}

TEST_F(MapTest, ThePlayerFitsThroughAPassageOneCellWideWhereverItLies) {
    for (std::size_t column = 0; column < 11; ++column) {
        // Column 0 lies at x -5 and column 10 at x 5. Both walls, two and three rows thick, are
        // open in the same column, so the path from corner to corner must go through it twice,
        // also right beside the border.
        std::string wall(11, '#');
        wall[column] = '.';
        LoadRoom({".....^.....", wall, wall, wall, "...........", wall, wall, ".....@....."});
        NavPath path;
        Map::Instance().CalculatePath({-5, 0, -3.5f}, {5, 0, 3.5f}, path, Medium, false);
        EXPECT_EQ(path.Status(), NavPathStatus::PathComplete) << column;
        Map::Instance().Unload();
    }
}

TEST_F(MapTest, TheBordersKeepWalkersFlyersAndShotsIn) {
    LoadRoom(Field, R"("position": [20, 0, 0])");
    for (const bool flies : {false, true}) {
        const Vec3 inside = Map::Instance().SamplePosition({100, 0, -100}, Medium, flies, 20);
        // The room reaches to x 20 + 2.5 = 22.5 and z -2. The place found lies 0.45 inside both
        // borders, for walkers and flyers alike.
        EXPECT_LT(Distance(inside, Vec3(22.05f, 0, -1.55f)), 0.01f) << inside.x << " " << inside.z;
    }
    for (int yaw = 0; yaw < 360; yaw += 15) {
        // The corners are about 3.2 away from the middle, so a ray of length 4 must meet the
        // border in whatever direction it goes.
        EXPECT_TRUE(Physics::Raycast({20, 1.5f, 0}, DirectionOfYaw(yaw), 4, Layer::MaskObstaclePhysicHigh())) << yaw;
    }
}

TEST_F(MapTest, TheStrongestDarkeningSetsTheLight) {
    Light& sun =
        *LoadRoom(Field, R"("children": {"Sun": {"Light": {"intensity": 2}}})").GetComponentInChildren<Light>();
    Map& map = Map::Instance();
    map.AddDarkenFX(0.3f, 0.1f);
    map.AddDarkenFX(0.5f, 0.1f);
    RunFor(0.2);
    EXPECT_GT(map.LightIntensity(), 0.6f) << "a fade takes a third of a second at least";
    RunFor(0.2);
    // The stronger darkening counts and the two are not added: 1 - 0.5 = 0.5 of the sun's 2 is 1,
    // where a sum of 0.8 would leave 0.4.
    EXPECT_FLOAT_EQ(sun.Intensity(), 1);
    EXPECT_FLOAT_EQ(RenderSettings::AmbientSkyColor.r, 0.5f);

    // Undone within one frame, a change must leave nothing behind.
    map.RemoveDarkenFX(0.5f, 0);
    map.AddDarkenFX(0.5f, 0);
    RunFor(1);
    EXPECT_FLOAT_EQ(map.LightIntensity(), 0.5f);

    // A darkening is taken back by naming its strength. The 0.3 is still there, so the light rises
    // to 0.7 and not to 1.
    map.RemoveDarkenFX(0.5f, 0);
    RunFor(1);
    EXPECT_FLOAT_EQ(map.LightIntensity(), 0.7f);
    map.AddDarkenFX(0.5f, 0);
    map.RemoveDarkenFX(0.5f, 0);
    RunFor(1);
    EXPECT_FLOAT_EQ(map.LightIntensity(), 0.7f);
    // A negative duration acts at once: the sun is back at 2 without a single frame in between.
    map.RemoveDarkenFX(0.3f, -1);
    EXPECT_FLOAT_EQ(sun.Intensity(), 2);
}

TEST_F(MapTest, ABackgroundGivesTheRoomItsAmbienceAndGround) {
    // Floor and Rock share a base material, but Floor's copy has a name of its own. The override
    // below must replace that one and leave Rock's alone.
    MapInfo& room = LoadRoom(Field, R"("children": {"Terrain": {"children": {
        "Floor": {"MeshRenderer": {"material": {"base": "materials/prop", "name": "GroundSurfaceOld"}}, "MeshFilter": {}},
        "Rock": {"MeshRenderer": {"material": "materials/prop"}, "MeshFilter": {}}}}})");
    Place(R"({"MapAmbientOverrideFX": {"_ambientFX": {"Fog": true, "AmbientSkyColor": [0, 1, 0],
                                                      "GroundSurfaceMaterialOverride": "materials/unlit"}}})",
          {.Parent = &room.GetNode()});
    EXPECT_TRUE(RenderSettings::Fog);
    EXPECT_EQ(RenderSettings::AmbientSkyColor, (Color{0, 1, 0}));
    EXPECT_EQ(room.GetNode().Find("Terrain/Floor")->GetComponent<Renderer>()->SharedMaterial()->Name(), "unlit");
    EXPECT_EQ(room.GetNode().Find("Terrain/Rock")->GetComponent<Renderer>()->SharedMaterial()->Name(), "prop");

    // The render settings are global and outlive the map, so it has to put them back when it is
    // destroyed.
    Map::Instance().GetNode().DestroyNow();
    EXPECT_FALSE(RenderSettings::Fog) << "the menu comes next";
    EXPECT_EQ(RenderSettings::AmbientSkyColor, RenderSettings::DefaultSkyColor);
}

TEST_F(MapTest, ACharacterBetweenALinksEndsSkipsItsStart) {
    auto& link = Place<MapOffMeshLink>(R"({"OffMeshLink": {"start": "./A", "end": "./B"}, "MapOffMeshLink": {},
        "children": {"A": {"position": [0, 0, -1]}, "B": {"position": [0, 0, 1]}}})");
    const Vec3 corners[] = {{0, 0, -3}, {0, 0, -1}, {0, 0, 1}, {0, 0, 3}};
    // At z -2 the character is still before the link, so its start, corner 1, comes next. At z 0
    // it is between the ends, and going to corner 1 would turn it back.
    EXPECT_EQ(link.GetNextCornerIndex(corners, 4, {0, 0, -2}), 1);
    EXPECT_EQ(link.GetNextCornerIndex(corners, 4, {}), 2);

    const Ref<Node> loose = Place(R"({"OffMeshLink": {}, "MapOffMeshLink": {}})");
    RunFrames();
    // A link without its two ends cannot be used. It logs the reason and removes its node.
    EXPECT_FALSE(loose);
    EXPECT_TRUE(WasLogged("OffMeshLink not connected"));
}

TEST_F(MapTest, TheMinimapShowsTheRoomFromAbove) {
    MapInfo& room = LoadRoom({"o.^..", ".....", "....~", "_.@.."});
    auto& generator = *Place(R"({"RectTransform": {"anchorMax": 0, "sizeDelta": [200, 300]}, "children": {"Map": {
        "RectTransform": {}, "Image": {}, "children": {"Margin": {"RectTransform": {}}},
        "MinimapGenerator": {"_uiMargin": "./Margin", "_raycastedLayers": ["Terrain.Ground"], "_sphereCastRadius": 0.01,
            "_colorScheme": ["#FF0000", "#0000FF", "#00FF00"],
            "_colorSchemeLayers": [["ObstaclePhysic.Low"], ["Terrain.Water"], ["ObstaclePhysic.High"]]}}}})")
                           .GetComponentInChildren<MinimapGenerator>();

    generator.Generate(room, true, 4, Vec2(2));
    const Ref<Texture> first = generator.Minimap();
    // Five by four cells with a margin of two on each side, at 4 pixels a cell: (5 + 4) * 4 = 36
    // and (4 + 4) * 4 = 32.
    ASSERT_EQ(Vec2(first->Width(), first->Height()), Vec2(36, 32));
    // Cells count from the lower left corner of the room, so z 3 is the first row of the text. The
    // 2 skips the margin, and the last numbers pick a pixel inside the cell.
    const auto atCell = [&](int x, int z) { return Color32(first->GetPixel((x + 2) * 4 + 1, (z + 2) * 4 + 2)); };
    EXPECT_EQ(atCell(0, 3), Color32(255, 0, 0, 255));
    EXPECT_EQ(atCell(4, 1), Color32(0, 0, 255, 255));
    EXPECT_EQ(atCell(2, 2), Color32(Color::White));
    EXPECT_EQ(atCell(0, 0), Color32(Color::Clear));
    // The green of the high obstacles is darkened to six tenths: 255 * 0.6 = 153.
    EXPECT_EQ(atCell(-1, 0), Color32(0, 153, 0, 255)) << "the border lies outside, and is tinted";

    generator.Generate(room, false, 4, Vec2(2));
    // A new minimap destroys the texture of the one before it, so nobody may hold on to that.
    EXPECT_FALSE(first);
    // The width stays at 200 and the height follows the texture: 200 * 32 / 36 = 177.8, cut to
    // 177.
    EXPECT_EQ(generator.Transform().Size(), Vec2(200, 177));
    EXPECT_EQ(generator.Transform().OffsetMax(), Vec2());
    generator.Generate(room, true, NaN, Vec2(2));
}

TEST_F(MapTest, AnOverrideAddsGroundForAsLongAsItIsHeld) {
    LoadRoom(Field);
    Map& map = Map::Instance();
    const auto hasGround = [&] {
        NavHit hit;
        return map.SamplePosition({}, hit, Medium, false, 1);
    };
    // With the room gone, the override is the only ground that could be found.
    map.Unload();
    {
        // The override lasts as long as the returned object, so the end of this block takes the
        // ground away again.
        const auto held = map.NavMeshOverride(Bounds::FromCenter({}, Vec3(4)), Medium);
        EXPECT_TRUE(hasGround());
    }
    EXPECT_FALSE(hasGround());
}

}  // namespace
