#include "game/run/RegisterTypes.h"

#include "engine/types/Type.h"

namespace game {

void RegisterRunTypes() {
    using engine::Types;

}

}  // namespace game
