#include "game/run/rooms/terrain/TerrainShapes.h"

#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;

namespace {

/// How many cells the camera can see beyond a room that fills its view, on the tallest screen.
constexpr Cell MarginBefore{6, 11}, MarginAfter{6, 17};
constexpr Cell SmallestView{7, 14};
/// Cells to either side of the exit.
constexpr int PathHalfWidth = 1;

constexpr float WobbleAmount = 0.17f, WobbleFrequency = 0.8f;
/// A lip of ground stays round every hole, also between two that touch.
constexpr float HoleInset = 0.03f;
/// The kerb begins a little way out, so that nobody seems to stand in it.
constexpr float KerbDistance = 0.08f;
/// A wall's top is narrower than its cells; the profile widens it again.
constexpr float WallInset = 0.2f;

std::uint64_t HashOf(const RoomGrid& grid) {
    auto hash = static_cast<std::uint64_t>(grid.Entrance);
    for (const RoomCell cell : grid.Cells) hash = hash * 31 + static_cast<std::uint64_t>(cell);
    return hash;
}

CellRect VisibleCells(const RoomGrid& grid) {
    const Cell slack = glm::max(SmallestView - grid.Area().Size() + 1, 0) / 2;
    return {grid.Area().Min - MarginBefore - slack, grid.Area().Max + MarginAfter + slack};
}

DistanceField MakeWobble(const RoomGrid& grid, const CellRect& cells) {
    return DistanceField(grid, cells, 0.0f).With([](float, Cell sample) {
        const Vec2 place = Vec2(sample) * (DistanceField::Step * WobbleFrequency);
        return (PerlinNoise(place.x, place.y) - 0.5f) * WobbleAmount;
    });
}

template <RoomCell Kind>
bool Is(RoomCell cell) {
    return cell == Kind;
}

}  // namespace

TerrainShapes::TerrainShapes(const RoomGrid& grid)
    : Grid(grid),
      Seed(HashOf(grid)),
      Cells(VisibleCells(grid)),
      Wobble(MakeWobble(grid, Cells)),
      Floor(ShapeOf(Is<RoomCell::Ground>, 0, 1)),
      Island(ShapeOf([](RoomCell cell) { return cell != RoomCell::Outside; }, KerbDistance, 3)),
      Wall(ShapeOf(Is<RoomCell::Wall>, -WallInset, 2)),
      Pit(ShapeOf(Is<RoomCell::Pit>, -HoleInset, 2)),
      Water(ShapeOf(Is<RoomCell::Water>, -HoleInset, 2)),
      Mud(ShapeOf(Is<RoomCell::Mud>, 0, 2)),
      Grass(ShapeOf(Is<RoomCell::Grass>, 0, 1)) {}

RoomCell TerrainShapes::At(Cell cell) const {
    const CellRect area = Grid.Area();
    if (cell.y < area.Max.y) return Grid.At(cell);
    if (std::abs(cell.x - area.CellAt(Grid.Exit).x) <= PathHalfWidth) return RoomCell::Ground;
    const bool isBehindTopRow = Grid.At(cell - Cell(0, 1)) != RoomCell::Outside;
    return isBehindTopRow ? RoomCell::Wall : RoomCell::Outside;
}

DistanceField TerrainShapes::ShapeOf(bool (*isInside)(RoomCell), float growth, int smoothing) const {
    const DistanceField shape =
        DistanceField(Grid, Cells, [&](Cell cell) { return isInside(At(cell)); }).Smoothed(smoothing);
    return shape.With([&](float distance, Cell sample) {
        // Smoothing shrinks lone cells and fills lone gaps, so each cell keeps at least the circle that fits into it.
        if (std::abs(distance) < 1) {
            const Vec3 point = toolkit::Vector2Extender::ToVector3XZ(shape.PositionOf(sample));
            const Cell first = Grid.CellAt(point - 0.5f);
            for (const Cell& cell : {first, first + Cell(1, 0), first + Cell(0, 1), first + 1}) {
                const float toCircle = Distance(point, Grid.CenterOf(cell)) - 0.5f;
                distance = isInside(At(cell)) ? std::min(distance, toCircle) : std::max(distance, -toCircle);
            }
        }
        return distance - growth + Wobble[sample];
    });
}

const DistanceField& TerrainShapes::Of(TerrainShape shape) const {
    switch (shape) {
        case TerrainShape::Island: return Island;
        case TerrainShape::Wall: return Wall;
        case TerrainShape::Pit: return Pit;
        case TerrainShape::Water: return Water;
        case TerrainShape::Mud: return Mud;
        case TerrainShape::Grass: return Grass;
        case TerrainShape::Floor: break;
    }
    return Floor;
}

}  // namespace game
