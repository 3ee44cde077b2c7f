/*
 * Connects a plant in the scene with the behaviour inside its animator. `OnStart` finds that
 * behaviour and copies the plant's mass and strength into it, and later each knock goes straight
 * into its `Wiggle`. The bending itself happens there, not here.
 */
#include "game/ui/environment/WindEffectAnimation.h"

#include "engine/animation/Animator.h"
#include "game/ui/environment/WindBend.h"
#include "game/ui/environment/WindEffectStateMachine.h"

namespace game {

using namespace engine;

void WindEffectAnimation::Describe(Type<WindEffectAnimation>& type) {
    type.Requires<Animator>();
    type.Field("_mass", &WindEffectAnimation::_mass).AtLeast(0);
    type.Field("_strength", &WindEffectAnimation::_strength).AtLeast(0);
    type.Field("_wiggle", &WindEffectAnimation::_wiggle);
}

void WindEffectAnimation::Validate(Reader& reader) const {
    if (const auto* animator = GetComponent<Animator>()) animator->Require(reader, {}, {"Twist", "Speed"});
}

void WindEffectAnimation::OnStart() {
    _stateMachine = GetComponent<Animator>()->GetBehaviour<WindEffectStateMachine>();
    _stateMachine->Mass = _mass;
    _stateMachine->Strength = _strength;
}

void WindEffectAnimation::OnTriggerEnter(Collider& other) {
    const float wiggle = WindBend::WiggleFrom(other, GetNode());
    // A knock before `OnStart` is dropped, as there is no behaviour to take it. A 0 must not be
    // stored, or it would end a wiggle still under way.
    if (_wiggle && _stateMachine && wiggle != 0) _stateMachine->Wiggle = wiggle;
}

}  // namespace game
