#pragma once

#include "game/characters/GameCharacter.h"

namespace game {

/// The share of its hit points that a character has left, from 0 to 1.
inline float HealthRatio(const GameCharacter& character) {
    const int max = character.Stats().ActualMaxHP();
    return max > 0 ? static_cast<float>(character.HP()) / static_cast<float>(max) : 0;
}

}  // namespace game
