#include "game/run/RegisterTypes.h"

#include "engine/types/Type.h"

namespace game {

using engine::Types;

void RegisterRunTypes() {}

}  // namespace game
