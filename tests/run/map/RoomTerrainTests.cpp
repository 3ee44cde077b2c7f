/*
 * Compares the visible terrain of the sample rooms with the grid that decides how their cells
 * behave, and checks what low graphics quality removes or replaces. The first test reads the
 * triangles of the meshes directly, and the second places a room after the quality is set and
 * looks at its light and materials.
 */
#include "engine/host/OffscreenDisplay.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/GameSettings.h"
#include "game/run/rooms/RoomLayout.h"
#include "game/ui/fx/GameFX.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Rooms.h"

using namespace engine;
using namespace game;

namespace {

class RoomTerrainTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Graphics::DrawsEveryFrame = false;
    }

private:
    OffscreenDisplay _display;
};

/// The height of the highest face that looks up at that place.
float TopAt(const Node& terrain, Vec3 place) {
    // Stays at -Infinity if no face covers the place, which the caller takes for a hole in the
    // terrain.
    float top = -Infinity;
    for (const MeshFilter* part : terrain.GetComponentsInChildren<MeshFilter>()) {
        // Dressing is left out, so its meshes cannot pass for the ground of a cell.
        if (part->GetNode().Name() == "Dressing") continue;
        const MeshData& mesh = part->SharedMesh()->Geometry();
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            // The index wraps round, so corner(3) is corner(0) again and the third edge closes the
            // triangle.
            const auto corner = [&](std::size_t k) { return mesh.Positions[mesh.Indices[i + k % 3]]; };
            const auto isInside = [&](std::size_t k) {
                // Seen from above, the place lies on the inner side of this edge or right on it. A
                // face that looks down runs the other way round, so the places it covers fail
                // this.
                return Cross(corner(k + 1) - corner(k), place - corner(k)).y >= 0;
            };
            // The height of one corner stands for the whole face, which is exact as long as the
            // face is level.
            if (isInside(0) && isInside(1) && isInside(2)) top = std::max(top, corner(0).y);
        }
    }
    return top;
}

TEST_F(RoomTerrainTest, WhatIsSeenOfEachCellMatchesWhatItDoes) {
    for (const std::string& id : Content::List("rooms/samples/")) {
        Node& room = Content::Load<Node>(id).Instantiate({.Inactive = true});
        Node& terrain = *room.Find("Terrain");
        terrain.SetParent(nullptr);

        const RoomGrid& grid = room.GetComponent<RoomLayout>()->Grid();
        for (int i = 0; i < grid.Area().Count(); ++i) {
            const float top = TopAt(terrain, grid.CenterOf(grid.Area().CellAt(i)));
            SCOPED_TRACE(fmt::format("{}, cell {}: {}", id, i, top));
            // Ordinary ground lies at exactly 0, water 0.1 below it, pits deeper than 1 and walls
            // higher than 1.2. Outside the room the height is free, but some face must be there.
            switch (grid.Cells[i]) {
                case RoomCell::Pit: EXPECT_LT(top, -1); break;
                case RoomCell::Water: EXPECT_FLOAT_EQ(top, -0.1f); break;
                case RoomCell::Wall: EXPECT_GT(top, 1.2f); break;
                case RoomCell::Outside: EXPECT_GT(top, -Infinity); break;
                default: EXPECT_EQ(top, 0);
            }
        }
    }
}

TEST_F(RoomTerrainTest, LowQualityDropsCookiesAndSeeThroughScenery) {
    // The quality has to be set before the room is placed, as the room is adapted while it loads.
    GameSettings::Instance().SetGraphicsQuality(GameSettings::GraphicsQualityType::Low);
    const GameFX& fx = GameFX::Instance();
    Node& room = Place(RoomText({"^", "@"}, {}, R"("children": {
        "Sun": {"Light": {"cookie": "textures/terrain/dapple"}},
        "Dew": {"MeshFilter": {}, "MeshRenderer": {"material": {"base": "materials/prop", "properties": {"_Mode": 3}}}},
        "Rock": {"MeshFilter": {}, "MeshRenderer": {"material": "materials/prop"}},
        "Log": {"MeshFilter": {}, "MeshRenderer": {"material": "materials/prop"}}})"));
    RunFor(0.3);

    const Light& sun = *room.GetComponentInChildren<Light>();
    EXPECT_FALSE(sun.Cookie);
    EXPECT_EQ(sun.GetColor().r, 0.5f);
    // Dew differs from Rock in its _Mode alone, and for that its node is removed altogether.
    EXPECT_EQ(room.Find("Dew"), nullptr);
    const Material* cheaper = room.Find("Rock")->GetComponent<Renderer>()->SharedMaterial();
    EXPECT_EQ(cheaper->GetShader(), fx.MobileDiffuseShader());
    // Objects with the same material share one replacement, instead of getting a copy each.
    EXPECT_EQ(cheaper, room.Find("Log")->GetComponent<Renderer>()->SharedMaterial());
    // The replacement is a material of its own, so the loaded one keeps its shader for later use
    // at a higher quality.
    EXPECT_EQ(Content::Load<Material>("materials/prop").GetShader(), fx.StandardShader());
}

}  // namespace
