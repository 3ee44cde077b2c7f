#include "game/characters/RegisterTypes.h"

#include "engine/types/Type.h"

namespace game {

using engine::Types;

void RegisterCharacterTypes() {}

}  // namespace game
