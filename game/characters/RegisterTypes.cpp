#include "game/characters/RegisterTypes.h"

#include "engine/types/Type.h"
#include "game/characters/movements/JumpMovement.h"
#include "game/characters/movements/SlideMovement.h"
#include "game/characters/movements/WarpMovement.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/player/PlayerInput.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/stats/GameCharacterStats.h"
#include "game/characters/stats/Passive.h"
#include "game/characters/actions/AbilityAction.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/actions/ComboAction.h"

namespace game {

using engine::Types;

void RegisterCharacterTypes() {
    Types::Add<JumpMovement>();
    Types::Add<SlideMovement>();
    Types::Add<WarpMovement>();
    Types::Add<PlayerInfo>();
    Types::Add<PlayerInput>();
    Types::Add<GameCharacter>();
    Types::Add<GameCharacterStats>();
    Types::Add<Passive>();
    Types::Add<AbilityAction>();
    Types::Add<AttackAction>();
    Types::Add<ComboAction>();
}

}  // namespace game
