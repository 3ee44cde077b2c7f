#pragma once

namespace meta {

enum class Rarity { Common, Uncommon, Rare, Epic, Legendary };
inline constexpr int RarityCount = 5;

/// Also the index of the equipment slot.
enum class GearType { Weapon, Horn, Elytra, Outfit, Accessory };
inline constexpr int GearTypeCount = 5;

enum class WieldType { OneHanded, TwoHanded };

}  // namespace meta
