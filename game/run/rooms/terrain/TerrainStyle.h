#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/materials/Material.h"

namespace game {

/// One ring of an edge that is swept along an outline.
struct ProfilePoint {
    /// From the outline, away from the solid side.
    float Out = 0;
    float Height = 0;
    engine::Color Color;
    /// How far the ring wanders in and out, and up and down.
    float Roughness = 0;
};
/// Content writes `[out, height, colour]`, with the roughness as an optional fourth.
void ReadValue(ProfilePoint& point, const engine::Value& value, engine::Reader& reader);

/// An edge in cross-section, from the solid side outward.
using Profile = std::vector<ProfilePoint>;

/// The shapes of a room that dressing can follow. `Floor` is the bare ground that nothing stands on.
enum class TerrainShape { Floor, Island, Wall, Pit, Water, Mud, Grass };

/// Some models to choose from, and how they sit on the ground.
struct DressingKind {
    static void Describe(engine::Type<DressingKind>& type);

    std::vector<engine::Ref<engine::Mesh>> Models;
    /// The least and the most.
    engine::Vec2 Scale{1};
    /// The most that it is turned either way, and tilted, in degrees.
    float Turn = 180, Lean = 0;
    /// The height of its foot.
    float Height = 0;
    /// The radii of the shade and of the pool of light that it paints on the ground, at scale 1.
    float Shade = 0, Glow = 0;
};

/// Dressing that is strewn over a band inside or round a shape.
struct Scatter : DressingKind {
    static void Describe(engine::Type<Scatter>& type);

    TerrainShape Shape = TerrainShape::Floor;
    /// The band, as distances from the shape's outline: negative inside. Distances end at 4 either way.
    engine::Vec2 Between{-4, 0};
    /// Tries for each square unit.
    float Density = 1;
    /// The radius, at scale 1, that it keeps to itself.
    float Room = 0;
};

/// How the rooms of one place look. See docs/content/rooms.md.
class TerrainStyle : public engine::Asset {
public:
    static void Describe(engine::Type<TerrainStyle>& type);

    engine::Ref<engine::Material> SurfaceMaterial, WallMaterial, WaterMaterial, DressingMaterial;
    /// The island's edge runs from the floor, over the kerb, down to the world below.
    Profile IslandEdge;
    /// A wall's top and a pit's bottom take the height and colour of the first and the last point.
    Profile WallEdge, PitEdge;
    Profile WaterEdge;
    float WaterLevel = -0.1f;

    /// One of these stands on each cell of its kind.
    DressingKind Low, High, Grass;
    /// Stepping stones that lead away from the exit.
    DressingKind Path;
    /// In order: earlier ones take their room first.
    std::vector<Scatter> Dressing;
};

}  // namespace game
