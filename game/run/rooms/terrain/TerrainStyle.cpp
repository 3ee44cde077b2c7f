/*
 * Tells the reader how a terrain style is written in content: the name of each field, which ones
 * must be there and the range of some numbers. Profile points have a short list form of their own.
 */
#include "game/run/rooms/terrain/TerrainStyle.h"

namespace game {

using namespace engine;

void ReadValue(ProfilePoint& point, const Value& value, Reader& reader) {
    const Value::List& parts = value.AsList();
    // Checked before any part is read, so a list of the wrong length leaves the point as it was.
    if (parts.size() < 3 || parts.size() > 4)
        return reader.Error("expected [out, height, colour] and maybe a roughness");
    point.Out = parts[0].AsFloat();
    point.Height = parts[1].AsFloat();
    // This is the overload for colours, not a recursion.
    ReadValue(point.Color, parts[2], reader);
    // Set to 0 when left out, so a point that is read again does not keep an old roughness.
    point.Roughness = parts.size() > 3 ? parts[3].AsFloat() : 0;
}

void DressingKind::Describe(Type<DressingKind>& type) {
    type.Field("Models", &DressingKind::Models).Required();
    type.Field("Scale", &DressingKind::Scale);
    type.Field("Turn", &DressingKind::Turn).Between(0, 180);
    type.Field("Lean", &DressingKind::Lean).Between(0, 90);
    type.Field("Height", &DressingKind::Height);
    type.Field("Shade", &DressingKind::Shade).AtLeast(0);
    type.Field("Glow", &DressingKind::Glow).AtLeast(0);
}

void Scatter::Describe(Type<Scatter>& type) {
    // Brings in the fields of the base, so a scatter needs Models too.
    type.Base<DressingKind>();
    type.Field("Shape", &Scatter::Shape);
    type.Field("Between", &Scatter::Between);
    type.Field("Density", &Scatter::Density).Between(0, 20);
    type.Field("Room", &Scatter::Room).AtLeast(0);
}

void TerrainStyle::Describe(Type<TerrainStyle>& type) {
    type.Field("SurfaceMaterial", &TerrainStyle::SurfaceMaterial).Required();
    type.Field("WallMaterial", &TerrainStyle::WallMaterial).Required();
    type.Field("WaterMaterial", &TerrainStyle::WaterMaterial).Required();
    type.Field("DressingMaterial", &TerrainStyle::DressingMaterial).Required();
    // RoomTerrain takes the last point of this edge and of PitEdge, and the first of WallEdge,
    // without a check, so each needs at least one point.
    type.Field("IslandEdge", &TerrainStyle::IslandEdge).Required();
    type.Field("WallEdge", &TerrainStyle::WallEdge).Required();
    type.Field("PitEdge", &TerrainStyle::PitEdge).Required();
    type.Field("WaterEdge", &TerrainStyle::WaterEdge).Required();
    // The ground's surface lies at 0, so water cannot stand above it.
    type.Field("WaterLevel", &TerrainStyle::WaterLevel).AtMost(0);
    type.Field("Low", &TerrainStyle::Low);
    type.Field("High", &TerrainStyle::High);
    type.Field("Grass", &TerrainStyle::Grass);
    type.Field("Path", &TerrainStyle::Path);
    type.Field("Dressing", &TerrainStyle::Dressing);
}

}  // namespace game
