#include "game/effects/RegisterTypes.h"

#include "engine/types/Type.h"

namespace game {

using engine::Types;

void RegisterEffectTypes() {}

}  // namespace game
