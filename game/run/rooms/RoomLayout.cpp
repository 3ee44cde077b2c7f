#include "game/run/rooms/RoomLayout.h"

#include <fmt/core.h>

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

void RoomLayout::Describe(Type<RoomLayout>& type) {
    type.Field("_grid", &RoomLayout::_grid);
}

void RoomLayout::Validate(Reader& reader) const {
    // The player fits through a gap of one cell but not between two corners, so steps from side to side tell it all.
    const std::vector<bool> walked = _grid.Reach(IsWalkable), flown = _grid.Reach(IsFlyable);
    const CellRect area = _grid.Area();
    if (!walked.at(_grid.Exit)) reader.Error("the exit cannot be reached from the entrance; open a way to it");

    for (const GameCharacter* monster : GetComponentsInChildren<GameCharacter>()) {
        const Cell cell = _grid.CellAt(GetNode().InverseTransformPoint(monster->GetNode().Position()));
        // One that starts over a pit or a low obstacle is a flyer, and comes to the player.
        const std::vector<bool>& reached = IsWalkable(_grid.At(cell)) ? walked : flown;
        if (area.Contains(cell) && reached[area.IndexOf(cell)]) continue;
        reader.Error(
            fmt::format("the monster in row {}, column {} cannot be reached from the entrance; open a way to it",
                        area.Max.y - cell.y, cell.x + 1));
    }
}

}  // namespace game
