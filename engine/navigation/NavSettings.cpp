/*
 * Looks up agents and areas in two fixed tables, where an entry's position is its number.
 */
#include "engine/navigation/NavSettings.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

struct AreaDefinition {
    std::string_view Name;
    float Cost;
};

constexpr std::array<float, NavSettings::AgentCount> AgentRadii{0.3f, 0.45f, 0.6f};
// Reordering these renumbers the areas, and with that changes which one wins in a shared plane. At
// 1 / 0.6, 3 units of slow ground weigh as much as 5 of plain.
constexpr std::array<AreaDefinition, 3> Areas{{{"Ground", 1}, {"GroundSlow", 1 / 0.6f}, {"Flight", 1}}};

}  // namespace

NavAgent NavSettings::Agent(int type) {
    // A number outside the table throws, negative ones included, since the cast makes them huge.
    return {.Type = type, .Radius = AgentRadii.at(static_cast<std::size_t>(type))};
}

int NavSettings::Area(std::string_view name) {
    for (std::size_t area = 0; area < Areas.size(); ++area) {
        if (Areas[area].Name == name) return static_cast<int>(area);
    }
    throw std::invalid_argument("There is no navigation area \"" + std::string(name) + "\".");
}

float NavSettings::AreaCost(int area) {
    return Areas.at(static_cast<std::size_t>(area)).Cost;
}

}  // namespace engine
