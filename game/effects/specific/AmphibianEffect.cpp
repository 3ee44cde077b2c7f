/*
 * Keeps no effect state: both hooks add deltaIntensity to the target's AmphibianIntensity and
 * return null.
 */
#include "game/effects/specific/AmphibianEffect.h"

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

EffectState* AmphibianEffect::OnApplyEffect(GameCharacter& target, GameCharacter*, EffectState*, float deltaIntensity,
                                            Vec3, Vec3, bool) {
    target.AmphibianIntensity += deltaIntensity;
    return nullptr;
}

EffectState* AmphibianEffect::OnCancelEffect(GameCharacter& target, EffectState*, float deltaIntensity, bool) {
    // Adds here too, so the sum falls only with a negative delta: 2 and -1 leave 1.
    target.AmphibianIntensity += deltaIntensity;
    return nullptr;
}

}  // namespace game
