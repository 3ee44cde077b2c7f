#pragma once

#include "game/characters/GameCharacter.h"
#include "toolkit/extensions/Texts.h"

namespace game {

/// The name that the player reads. Brackets only tell copies apart: "FireAnt(Clone)" is "Fire Ant".
inline std::string CharacterTitle(const GameCharacter& character) {
    const std::string_view name = character.GetNode().Name();
    return toolkit::StringExtender::ToTitle(name.substr(0, name.find('(')));
}

}  // namespace game
