#pragma once

#include "game/run/rooms/terrain/DistanceField.h"
#include "game/run/rooms/terrain/TerrainStyle.h"

/// Turns the shape of a distance field into triangles with normals and colours.
namespace game::Contours {

/// Adds the inside of the shape as a level surface that faces up.
void Fill(const DistanceField& shape, float height, engine::Color color, engine::MeshData& mesh);
/// Adds the profile, swept along the shape's outline.
void Sweep(const DistanceField& shape, const Profile& profile, engine::MeshData& mesh);

}  // namespace game::Contours
