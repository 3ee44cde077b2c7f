#include "game/characters/RegisterTypes.h"

#include "engine/types/Type.h"

namespace game {

void RegisterCharacterTypes() {
    using engine::Types;

}

}  // namespace game
