/*
 * Turns a room's layout and style into child nodes with meshes, once, at creation. The shapes are
 * worked out first, the dressing is placed by them, and only then is the ground mask baked and
 * handed to the surface and the water. Shapes, mask and dresser are gone when creation ends; the
 * component keeps the meshes and the two textures that the renderers and shaders point to.
 */
#include "game/run/rooms/terrain/RoomTerrain.h"

#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/materials/Shader.h"
#include "game/run/rooms/RoomLayout.h"
#include "game/run/rooms/terrain/Contours.h"
#include "game/run/rooms/terrain/Dresser.h"
#include "game/ui/fx/GameFX.h"

namespace game {

using namespace engine;

namespace {

/// How far a level surface reaches under whatever hides its edge.
constexpr float Tuck = 0.2f;

// Taking the largest distance keeps only ground that is on the island and outside every hole. A
// point 1 inside the island but 0.3 inside a pit gets 0.3, which is positive and so left out.
MeshData Surface(const TerrainShapes& shapes, const TerrainStyle& style) {
    MeshData mesh;
    const DistanceField ground = shapes.Island.With([&](float island, Cell sample) {
        return std::max({island - Tuck, -shapes.Pit[sample], -shapes.Water[sample]});
    });
    Contours::Fill(ground, 0, Color::White, mesh);
    // The surface's shader tells the world below from the island by its black corners.
    Contours::Fill(shapes.Island.Grown(Tuck).Inverted(), style.IslandEdge.back().Height, Color::Black, mesh);
    return mesh;
}

// Profiles run outward from the solid side. Round a pit or water the solid side is the ground, so
// those shapes are inverted and their edges lead into the hole.
MeshData Edges(const TerrainShapes& shapes, const TerrainStyle& style) {
    MeshData mesh;
    Contours::Sweep(shapes.Island, style.IslandEdge, mesh);
    Contours::Sweep(shapes.Wall, style.WallEdge, mesh);
    Contours::Fill(shapes.Wall, style.WallEdge.front().Height, style.WallEdge.front().Color, mesh);
    Contours::Sweep(shapes.Pit.Inverted(), style.PitEdge, mesh);
    Contours::Fill(shapes.Pit.Grown(Tuck), style.PitEdge.back().Height, style.PitEdge.back().Color, mesh);
    Contours::Sweep(shapes.Water.Inverted(), style.WaterEdge, mesh);
    return mesh;
}

}  // namespace

void RoomTerrain::Describe(Type<RoomTerrain>& type) {
    type.Field("_layout", &RoomTerrain::_layout).Required();
    type.Field("_style", &RoomTerrain::_style).Required();
}

void RoomTerrain::OnCreate() {
    if (!Graphics::HasDevice()) return;
    const TerrainStyle& style = *_style;
    const TerrainShapes shapes(_layout->Grid());
    GroundMask mask(shapes);

    // The dresser gets the mask because dressing paints shade and glow on the ground, so all of it
    // must be placed before MakeTexture.
    Dresser dresser(shapes, mask);
    dresser.DressCells(RoomCell::Low, style.Low);
    dresser.DressCells(RoomCell::High, style.High);
    dresser.DressCells(RoomCell::Grass, style.Grass);
    dresser.DressPath(style.Path);
    for (const Scatter& scatter : style.Dressing) dresser.Strew(scatter);
    for (auto& [place, plot] : dresser.TakePlots()) AddPart("Dressing", std::move(plot), *style.DressingMaterial);

    _mask = mask.MakeTexture();
    PropertyBlock masked;
    masked.SetTexture("_GroundMask", _mask.get());
    const Vec4 mapping = mask.Mapping();
    const Vec3 center = GetNode().Position();
    // Moves the mapping from room to world coordinates. With scale 0.05, offset 0.3 and the room
    // at x = 100, the offset becomes 0.3 - 5 = -4.7, so world x = 94 gives 0. Only the node's
    // position is counted, not a turn or a scale.
    const Vec4 worldMapping = mapping - Vec4(0, 0, center.x * mapping.x, center.z * mapping.y);
    masked.SetVector("_GroundMapping", worldMapping);

    // Danger shapes belong to no room, but end at the edge of this one.
    _islandMask = mask.MakeIslandTexture();
    // Globals are shared by all rooms, so the room created last sets the edge.
    Shader::Globals().SetTexture("_IslandMask", _islandMask.get());
    Shader::Globals().SetVector("_IslandMapping", worldMapping);

    MeshData water;
    Contours::Fill(shapes.Water, style.WaterLevel, Color::White, water);
    AddPart("Edges", Edges(shapes, style), *style.WallMaterial);
    AddPart("Surface", Surface(shapes, style), *style.SurfaceMaterial, masked);

    // In a run the water takes the material that gets the reflections, and the style only lends its colours.
    Material* reflecting = GameFX::HasInstance() ? GameFX::Instance().ReflectionSurfaceMaterial() : nullptr;
    for (const auto& color : style.WaterMaterial->Properties().Entries()) masked.SetVector(color.Id, color.Numbers);
    AddPart("Water", std::move(water), reflecting ? *reflecting : *style.WaterMaterial, masked);
}

void RoomTerrain::AddPart(std::string name, MeshData geometry, Material& material, const PropertyBlock& properties) {
    // A room without water, for example, gets no Water node.
    if (geometry.Indices.empty()) return;
    Node& part = Node::Create(std::move(name), &GetNode());
    // The vector holds pointers, so a mesh keeps its address when the vector grows.
    part.AddComponent<MeshFilter>().SetSharedMesh(
        _meshes.emplace_back(std::make_unique<Mesh>(std::move(geometry))).get());
    auto& renderer = part.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(&material);
    renderer.SetProperties(properties);
}

}  // namespace game
