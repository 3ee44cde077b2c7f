#pragma once

#include "game/run/rooms/terrain/DistanceField.h"
#include "game/run/rooms/terrain/TerrainStyle.h"

namespace game {

/// The rounded shapes that a room's cells make, over all the ground that the camera can see.
/// The island gains a wall behind the top row, and a path that leads through it from the exit.
struct TerrainShapes {
    explicit TerrainShapes(const RoomGrid& grid);

    const DistanceField& Of(TerrainShape shape) const;
    /// With the back wall and the path.
    RoomCell At(Cell cell) const;

    const RoomGrid& Grid;
    /// The same for the same cells, so a room always looks alike.
    std::uint64_t Seed;
    CellRect Cells;
    /// Gentle noise about 0 that keeps outlines from being straight.
    DistanceField Wobble;
    DistanceField Floor, Island, Wall, Pit, Water, Mud, Grass;

private:
    DistanceField ShapeOf(bool (*isInside)(RoomCell), float growth, int smoothing) const;
};

}  // namespace game
