// Loading the largest shipped room, against Recast alone building that room's three ground meshes.
#include <benchmark/benchmark.h>
#include <recastnavigation/Recast.h>

#include "engine/assets/Archive.h"
#include "engine/host/Application.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/navigation/NavSettings.h"
#include "engine/navigation/NavSource.h"
#include "engine/render/Graphics.h"
#include "game/characters/CharacterEnums.h"
#include "game/run/Layer.h"
#include "game/run/map/Map.h"
#include "tools/bench/GameScene.h"

using namespace engine;
using namespace game;

namespace {

// Measures a room as its rows times the length of the first row: 30 rows of 20 characters give
// 600. Entries whose grid is not a list count as 0, so they lose to any real room.
std::string LargestRoom() {
    const auto area = [](const std::string& id) {
        const Value& grid = Content::Text(id)->Get("room").Get("grid");
        return grid.IsList() ? grid.AsList().size() * grid.AsList()[0].AsString().size() : 0;
    };
    return std::ranges::max(Content::List("chapters/"), {}, area);
}

// Runs Recast's stages in the order they depend on, each reading what an earlier one filled in.
// Every three points form one triangle, and all triangles are marked walkable whatever their
// slope, so ground is taken away only by the later filters, the erosion and the region step.
void BuildWithRecast(const std::vector<Vec3>& triangles, const Bounds& bounds, const NavAgent& agent) {
    constexpr float Voxel = 0.05f;
    const int count = static_cast<int>(triangles.size() / 3);
    // Sizes in voxels. A height of 1.02 is 20.4 voxels and rounds up to 21, so that no gap too low
    // for the agent is accepted, while a step of 0.32 is 6.4 voxels and rounds to the nearest, 6.
    const int height = CeilToInt(agent.Height / Voxel), climb = RoundToInt(agent.StepHeight / Voxel);
    rcContext context(false);
    rcHeightfield solid;
    rcCompactHeightfield open;
    rcContourSet contours;
    rcPolyMesh mesh;

    rcCreateHeightfield(&context, solid, CeilToInt(bounds.Size().x / Voxel), CeilToInt(bounds.Size().z / Voxel),
                        &bounds.Min.x, &bounds.Max.x, Voxel, Voxel);
    const std::vector<unsigned char> areas(count, RC_WALKABLE_AREA);
    // Hands the points over as one run of floats, which needs Vec3 to be exactly three packed
    // floats.
    rcRasterizeTriangles(&context, &triangles[0].x, areas.data(), count, solid, climb);
    rcFilterLedgeSpans(&context, height, climb, solid);
    rcFilterWalkableLowHeightSpans(&context, height, solid);
    rcBuildCompactHeightfield(&context, height, climb, solid, open);
    rcErodeWalkableArea(&context, CeilToInt(agent.Radius / Voxel), open);
    // Region sizes are counted in cells: 64 cells of 0.05 by 0.05 cover 0.16 square units, and
    // isolated regions smaller than that are dropped.
    rcBuildRegionsMonotone(&context, open, 0, 64, 400);
    rcBuildContours(&context, open, 1.3f, 240, contours);
    rcBuildPolyMesh(&context, contours, 6, mesh);
    benchmark::DoNotOptimize(mesh.npolys);
}

void BareNavigation(benchmark::State& state) {
    const GameScene scene;
    const Node& room = GameScene::LoadEmptyRoom(LargestRoom());
    const LayerMask solids =
        Layers::Mask({"Terrain.Ground", "Terrain.Water", "ObstaclePhysic.Low", "ObstaclePhysic.High"});
    std::vector<NavSource> sources;
    // The geometry is collected before the timed loop, so that only Recast is measured.
    NavSource::Collect(room, solids, 0, {}, sources);
    std::vector<Vec3> triangles;
    for (const NavSource& source : sources)
        triangles.insert(triangles.end(), source.Triangles.begin(), source.Triangles.end());
    const Map& map = Map::Instance();
    const Bounds bounds{{map.MinX(), -1, map.MinZ()}, {map.MaxX(), 1, map.MaxZ()}};

    for ([[maybe_unused]] auto load : state) {
        for (int agent = 0; agent < NavSettings::AgentCount; ++agent)
            BuildWithRecast(triangles, bounds, NavSettings::Agent(agent));
    }
}

/// With a display, since the terrain's meshes are built only then, and with a query for each size of walker. With
/// `withBundle`, each load also reads and checks every entry of the room's bundle, as its chapter does when it starts.
void LoadRoom(benchmark::State& state, bool withBundle) {
    const OffscreenDisplay display;
    Graphics::DrawsEveryFrame = false;
    const GameScene scene;
    const std::string room = LargestRoom();
    Content::Load<Node>(room);
    // Cuts the id at its second slash: chapters/a/b gives chapters/a, which is also the bundle's
    // path below the platform folder.
    const std::string chapter = room.substr(0, room.find('/', room.find('/') + 1));
    const auto bundle = Application::StreamingAssetsPath() / "AssetBundles/StandaloneLinux" / chapter;

    for ([[maybe_unused]] auto load : state) {
        if (withBundle) Archive(bundle).Verify();
        GameScene::LoadEmptyRoom(room);
        for (const auto size : {GameCharacterSize::Small, GameCharacterSize::Medium, GameCharacterSize::Large}) {
            Map::Instance().SamplePosition({}, size, false, 20);
        }
        // LoadEmptyRoom waits until the map is loaded, so the old map has to go before the next
        // pass.
        Map::Instance().Unload();
        GameScene::RunFrames(1);
    }
}

void RoomLoad(benchmark::State& state) {
    LoadRoom(state, false);
}

void RoomLoadWithItsBundle(benchmark::State& state) {
    LoadRoom(state, true);
}

}  // namespace

BENCHMARK(BareNavigation)->Unit(benchmark::kMillisecond);
BENCHMARK(RoomLoad)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(RoomLoadWithItsBundle)->Iterations(20)->Unit(benchmark::kMillisecond);
