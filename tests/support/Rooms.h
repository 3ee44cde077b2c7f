#pragma once

#include <string>
#include <vector>

/// The text of a room with no look and no stage, for `EngineTest::Place`. Signs are those of content/rooms/grid.json;
/// the grid needs its "@", and its "^" in the top row. `legend` and `members` are further members of the legend and of
/// the root, without braces. The room is in the map one frame after it is placed.
std::string RoomText(const std::vector<std::string>& grid, std::string_view legend = {}, std::string_view members = {});
