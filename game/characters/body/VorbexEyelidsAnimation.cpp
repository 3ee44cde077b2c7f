/*
 * Draws one phase from 0 to 1 for all animators below the node, so those of one body stay
 * together.
 */
#include "game/characters/body/VorbexEyelidsAnimation.h"

#include "engine/core/Random.h"
#include "game/characters/animation/AnimatorHash.h"

namespace game {

using namespace engine;

void VorbexEyelidsAnimation::OnCreate() {
    const float phase = DressingRandom().Range(0.f, 1.f);
    for (Animator* animator : GetComponentsInChildren<Animator>()) animator->Play(AnimatorHash::Idle, 0, phase);
}

}  // namespace game
