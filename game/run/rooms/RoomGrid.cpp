/*
 * Converts between cells and positions in the room, and floods the grid from its entrance. The
 * room's centre is the origin, so an odd width puts cell corners on half units.
 */
#include "game/run/rooms/RoomGrid.h"

namespace game {

using namespace engine;

void RoomGrid::Describe(Type<RoomGrid>& type) {
    type.Field("Width", &RoomGrid::Width).AtLeast(1);
    type.Field("Cells", &RoomGrid::Cells);
    type.Field("Entrance", &RoomGrid::Entrance).AtLeast(0);
    type.Field("Exit", &RoomGrid::Exit).AtLeast(0);
}

RoomCell RoomGrid::At(Cell cell) const {
    const CellRect area = Area();
    return area.Contains(cell) ? Cells[area.IndexOf(cell)] : RoomCell::Outside;
}

Vec3 RoomGrid::CornerOf(Cell cell) const {
    // In a grid 5 wide and 4 deep, cell (0, 0) has its corner at (-2.5, 0, -2).
    const Vec2 corner = Vec2(cell) - Vec2(Area().Size()) / 2.0f;
    return {corner.x, 0, corner.y};
}

Cell RoomGrid::CellAt(Vec3 position) const {
    const Vec3 offset = position - CornerOf({});
    return {FloorToInt(offset.x), FloorToInt(offset.z)};
}

std::vector<bool> RoomGrid::Reach(bool (*isPassable)(RoomCell)) const {
    const CellRect area = Area();
    std::vector<bool> reached(Cells.size());
    std::vector<Cell> front{area.CellAt(Entrance)};
    while (!front.empty()) {
        const Cell cell = front.back();
        front.pop_back();
        // The passable test must come first: a cell beyond the grid reads as Outside, which has to
        // be refused before its index is used.
        if (!isPassable(At(cell)) || reached[area.IndexOf(cell)]) continue;
        reached[area.IndexOf(cell)] = true;
        front.insert(front.end(), {cell + Cell(1, 0), cell - Cell(1, 0), cell + Cell(0, 1), cell - Cell(0, 1)});
    }
    return reached;
}

}  // namespace game
