#pragma once

#include <cstdint>

namespace game {

/// Up to `Raw` a hit damages, above it a hit restores. `Raw` ignores resistances and has no variance.
enum class HitElement : std::uint8_t { Melee = 0, Ranged = 1, Magic = 2, Raw = 9, RegenHP = 10, RegenBP = 30 };

constexpr bool IsDamage(HitElement element) {
    return element <= HitElement::Raw;
}

}  // namespace game
