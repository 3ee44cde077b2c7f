#include "game/ui/RegisterTypes.h"

#include "engine/types/Type.h"

namespace game {

void RegisterUITypes() {
    using engine::Types;

}

}  // namespace game
