#include "game/effects/RegisterTypes.h"

#include "engine/types/Type.h"

namespace game {

void RegisterEffectTypes() {
    using engine::Types;

}

}  // namespace game
