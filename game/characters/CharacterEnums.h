#pragma once

#include <cstdint>

namespace game {

/// A character is alive in `Waiting`, `Moving` and `LookingAt`.
enum class GameCharacterState : std::uint8_t { Spawning, Waiting, Moving, LookingAt, Dying };

enum class GameCharacterTeam { Player, Ally, Enemy };

/// A walking character shoves aside those of its side whose rank value is not above its own.
enum class GameCharacterRank { Summon = 1, Boss = 13, Normal = 16 };

enum class GameCharacterSize { Small, Medium, Large, Huge };

/// The width of the cone in front of a character in which it blocks hits.
enum class BlockRange { None, Narrow, Medium, Wide };

/// The complement of what a character passes through: 1 characters, 2 pits, 4 low obstacles.
enum class GameCharacterCollision {
    Default = ~0,
    PassCharacter = ~1,
    PassPitObstacle = ~2,
    PassCharacterPitObstacle = ~3,
    PassLowObstacle = ~4,
    PassAll = ~7,
};

}  // namespace game
