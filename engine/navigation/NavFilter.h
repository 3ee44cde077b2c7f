#pragma once

#include <array>
#include <cstdint>

#include "engine/navigation/NavSettings.h"

namespace engine {

/// Who asks a navigation query, where it may go, and what a unit of way costs it there.
/// One that was not filled in allows no area, so it finds nothing.
class NavFilter {
public:
    NavFilter() { _costs.fill(1); }

    float AreaCost(int area) const { return _costs.at(static_cast<std::size_t>(area)); }
    void SetAreaCost(int area, float cost) { _costs.at(static_cast<std::size_t>(area)) = cost; }

    int AgentType = 0;
    /// One bit for each area.
    std::uint32_t AreaMask = 0;

private:
    std::array<float, NavSettings::AreaCapacity> _costs;
};

}  // namespace engine
