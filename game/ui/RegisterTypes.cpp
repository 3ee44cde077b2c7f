#include "game/ui/RegisterTypes.h"

#include "engine/types/Type.h"

namespace game {

using engine::Types;

void RegisterUITypes() {}

}  // namespace game
