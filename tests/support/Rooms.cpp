/*
 * Writes the JSON of a grid room, joining the rows with `", "` so that each becomes a string of
 * its own.
 */
#include "tests/support/Rooms.h"

#include <fmt/format.h>

std::string RoomText(const std::vector<std::string>& grid, std::string_view legend, std::string_view members) {
    return fmt::format(R"({{"base": "rooms/grid", "room": {{"grid": ["{}"], "legend": {{{}}}}}{}{}}})",
                       fmt::join(grid, R"(", ")"), legend, members.empty() ? "" : ", ", members);
}
