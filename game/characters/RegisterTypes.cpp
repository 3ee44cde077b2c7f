/*
 * Registers the character-related classes with the engine's type registry in a single call, from
 * movements and player data through stats, actions and animation to body and presentation.
 */
#include "game/characters/RegisterTypes.h"

#include "engine/types/Type.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AbilityAction.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/actions/ComboAction.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/animation/CharacterAnimationInfo.h"
#include "game/characters/animation/CharacterStateMachine.h"
#include "game/characters/body/VorbexBody.h"
#include "game/characters/body/VorbexEyelidsAnimation.h"
#include "game/characters/body/VorbexOutfit.h"
#include "game/characters/movements/JumpMovement.h"
#include "game/characters/movements/SlideMovement.h"
#include "game/characters/movements/WarpMovement.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/player/PlayerInput.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/characters/presentation/GameCharacterProps.h"
#include "game/characters/presentation/GameCharacterSFX.h"
#include "game/characters/stats/GameCharacterStats.h"
#include "game/characters/stats/Passive.h"

namespace game {

using engine::Types;

// A new class of this kind needs its own line here, along with the include of its header, because
// Types::Add takes the complete class as a template argument.
void RegisterCharacterTypes() {
    Types::Add<JumpMovement>();
    Types::Add<SlideMovement>();
    Types::Add<WarpMovement>();
    Types::Add<PlayerInfo>();
    Types::Add<PlayerInput>();
    Types::Add<GameCharacter>();
    Types::Add<GameCharacterStats>();
    Types::Add<Passive>();
    // Only the class itself is listed. Its base, AbilityActionBase, is named in
    // AbilityAction::Describe, and the nested ProjectileSpawn has a Describe of its own; neither
    // has a line here.
    Types::Add<AbilityAction>();
    Types::Add<AttackAction>();
    Types::Add<ComboAction>();
    Types::Add<CharacterAnimation>();
    Types::Add<CharacterAnimationInfo>();
    Types::Add<CharacterStateMachine>();
    Types::Add<VorbexBody>();
    Types::Add<VorbexEyelidsAnimation>();
    Types::Add<VorbexOutfit>();
    Types::Add<GameCharacterFX>();
    Types::Add<GameCharacterProps>();
    Types::Add<GameCharacterSFX>();
}

}  // namespace game
