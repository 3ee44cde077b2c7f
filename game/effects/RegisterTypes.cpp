#include "game/effects/RegisterTypes.h"

#include "engine/types/Type.h"
#include "game/effects/tags/EffectTag.h"

namespace game {

using engine::Types;

void RegisterEffectTypes() {
    Types::Add<EffectTag>();
}

}  // namespace game
