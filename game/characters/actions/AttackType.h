#pragma once

namespace game {

/// The kind of a weapon. Monsters' attacks are `Undefined`.
enum class AttackType { Undefined, Carbine, Repeater, Revolver, Shotgun };

}  // namespace game
