#pragma once

#include <cstdint>

namespace game {

enum class ActionStep { None, Aiming, PreExecuting, Executing, Recovering };

/// What an action is good for. Flags: content writes a list of names.
enum class ActionUsage {
    Damage = 1,
    AreaOfEffect = 2,
    TrueDamage = 4,
    Bonus = 16,
    Heal = 32,
    Control = 64,
    Slowness = 256,
    Movement = 512,
    Speed = 1024,
    Invulnerability = 4096,
    Invisibility = 8192,
    Dash = 16384,
    LimitBreak = 32768,
};

constexpr ActionUsage operator|(ActionUsage a, ActionUsage b) {
    return static_cast<ActionUsage>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ActionUsage operator&(ActionUsage a, ActionUsage b) {
    return static_cast<ActionUsage>(static_cast<int>(a) & static_cast<int>(b));
}

/// `Direction` goes out to the action's full range; `Position` at a point; `Target` at a character.
enum class ActionAimMode { Direction, Position, Target, Self };

enum class ActionLineOfSightConstraint : std::uint8_t { None = 0, HighObstacles = 1, LowHighObstacles = 3 };

/// What the source may not change while the action executes or recovers.
enum class ActionMovementConstraint : std::uint8_t { None = 0, Position = 1, Rotation = 2, All = 3 };

/// `Manual`: the player may end the executing action. `OnMove`: a move order or another action ends it.
enum class ActionSelfInterruptionMode { None, Manual, OnMove };

}  // namespace game
