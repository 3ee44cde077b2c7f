/*
 * Makes a character fade while its modifiers hold, then takes it out of play when the effect is
 * cancelled. It needs no state: both handlers return null and work on the target alone.
 */
#include "game/effects/summons/UnsummonEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"

namespace game {

using namespace engine;

void UnsummonEffect::Describe(Type<UnsummonEffect>& type) {
    type.Base<Effect>();
    type.Field("_statsModifiers", &UnsummonEffect::_statsModifiers);
}

EffectState* UnsummonEffect::OnApplyEffect(GameCharacter& target, GameCharacter*, EffectState*, float, Vec3, Vec3,
                                           bool isStart) {
    if (isStart) target.Stats().ApplyModifiers(_statsModifiers);
    GameCharacterFX::From(&target)->SetTargetAlphaOverride(0);
    return nullptr;
}

EffectState* UnsummonEffect::OnCancelEffect(GameCharacter& target, EffectState*, float, bool isEnd) {
    // Modifiers go on only at the start and come off only at the end, so they stay paired however
    // often the effect is applied.
    if (isEnd) target.Stats().CancelModifiers(_statsModifiers);
    // Leaving clears the effects, so a character that is leaving already comes through here too.
    if (target.State() != GameCharacterState::Dying) target.ForceUnspawn();
    return nullptr;
}

}  // namespace game
