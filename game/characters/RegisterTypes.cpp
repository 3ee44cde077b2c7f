#include "game/characters/RegisterTypes.h"

#include "engine/types/Type.h"
#include "game/characters/movements/JumpMovement.h"
#include "game/characters/movements/SlideMovement.h"
#include "game/characters/movements/WarpMovement.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/player/PlayerInput.h"

namespace game {

using engine::Types;

void RegisterCharacterTypes() {
    Types::Add<JumpMovement>();
    Types::Add<SlideMovement>();
    Types::Add<WarpMovement>();
    Types::Add<PlayerInfo>();
    Types::Add<PlayerInput>();
}

}  // namespace game
