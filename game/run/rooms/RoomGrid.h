#pragma once

#include "engine/types/Type.h"
#include "game/run/rooms/CellRect.h"

namespace game {

/// What one square unit of a room is made of.
enum class RoomCell {
    Ground,
    /// These three are walked on like ground.
    Grass,
    Mud,
    Water,
    /// Stop walkers, but neither shots nor flyers.
    Pit,
    Low,
    /// Stop everything. A high obstacle stands alone; walls join up; outside is where the island has ended.
    High,
    Wall,
    Outside,
};

constexpr bool IsWalkable(RoomCell cell) {
    return cell <= RoomCell::Water;
}
constexpr bool IsFlyable(RoomCell cell) {
    return cell <= RoomCell::Low;
}

/// The cells of a room, which is centred on its node. Cell (0, 0) is the south-western one.
struct RoomGrid {
    static void Describe(engine::Type<RoomGrid>& type);

    CellRect Area() const { return {{}, {Width, static_cast<int>(Cells.size()) / Width}}; }
    /// Outside, beyond the grid.
    RoomCell At(Cell cell) const;

    /// All in the room's space, at height 0.
    engine::Vec3 CornerOf(Cell cell) const;
    engine::Vec3 CenterOf(Cell cell) const { return CenterOf(CellRect{cell, cell + 1}); }
    engine::Vec3 CenterOf(const CellRect& block) const { return (CornerOf(block.Min) + CornerOf(block.Max)) / 2.0f; }
    Cell CellAt(engine::Vec3 position) const;

    /// For each cell of `Area`, whether steps from side to side through passable cells lead there from the entrance.
    std::vector<bool> Reach(bool (*isPassable)(RoomCell)) const;

    int Width = 1;
    std::vector<RoomCell> Cells;
    /// Indices into `Cells`: where the player lands, and the cell of the top row that leads out.
    int Entrance = 0, Exit = 0;
};

}  // namespace game
