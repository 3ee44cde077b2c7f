/*
 * On entering a state, plays that same state again from a random point between _minRange and
 * _maxRange.
 */
#include "game/ui/environment/RandomizeStartTimeStateMachine.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace game {

using namespace engine;

void RandomizeStartTimeStateMachine::Describe(Type<RandomizeStartTimeStateMachine>& type) {
    type.Base<StateBehaviour>();
    type.Field("_minRange", &RandomizeStartTimeStateMachine::_minRange);
    type.Field("_maxRange", &RandomizeStartTimeStateMachine::_maxRange);
}

void RandomizeStartTimeStateMachine::OnStateEnter(Animator& animator, const StateInfo& state, int layer) {
    // The replay enters the state too; without the flag, each entry would start another replay.
    if (!_restarting) animator.Play(state.NameHash, layer, DressingRandom().Range(_minRange, _maxRange));
}

}  // namespace game
