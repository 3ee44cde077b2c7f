/*
 * Reacts to each state that the animator enters, setting the speed of attacks and bringing flags
 * and triggers in line with the state. CharacterAnimation must know the attack's duration before
 * the state is entered, because it is read only here.
 */
#include "game/characters/animation/CharacterStateMachine.h"

#include "game/characters/animation/AnimatorHash.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/presentation/GameCharacterFX.h"

namespace game {

using namespace engine;

void CharacterStateMachine::OnStateEnter(Animator& animator, const StateInfo& state, int layer) {
    // Drops a hurt still pending once the layer is blank again.
    if (layer == BaseAdditiveLayer && state.NameHash == AnimatorHash::Blank) animator.ResetTrigger(AnimatorHash::Hurt);
    if (layer != BaseLayer) return;
    if (!_characterAnimation) _characterAnimation = animator.GetComponent<CharacterAnimation>();
    if (!_characterAnimation) return;

    const bool holds = state.TagHash == AnimatorHash::AttackHold;
    const bool attacks = holds || state.TagHash == AnimatorHash::Attack;
    animator.SetBool(AnimatorHash::IsAttacking, attacks);
    if (attacks) {
        // Undoes the state's own speed: a Length of 0.5 at multiplier 2 is a clip of 1 second,
        // which AttackSpeed 1.25 fits into 0.8 seconds.
        const float clipLength = state.Length * state.SpeedMultiplier;
        animator.SetFloat(AnimatorHash::AttackSpeed, clipLength / _characterAnimation->AttackTimeNormalized());
        if (holds) animator.SetBool(AnimatorHash::IsAttackHolding, true);
    } else {
        // A leftover trigger would otherwise cut the next attack short.
        animator.ResetTrigger(AnimatorHash::AttackEnd);
        animator.ResetTrigger(AnimatorHash::AttackInterrupt);
        animator.SetBool(AnimatorHash::IsAttackHolding, false);
        // Covers attacks whose clip never reached its end event.
        _characterAnimation->SetIsProceduralAnimationsPaused(false);
    }

    GameCharacterFX* presentation = _characterAnimation->GameCharacterFX();
    if (state.NameHash == AnimatorHash::Spawn && presentation) presentation->ResetFX();
}

}  // namespace game
