#pragma once

#include "engine/animation/StateBehaviour.h"

namespace game {

class CharacterAnimation;

/// Stands on every state of a character's controller: it paces the attack states and keeps the attack flags true.
class CharacterStateMachine : public engine::StateBehaviour {
public:
    static constexpr int BaseLayer = 0;
    static constexpr int BaseAdditiveLayer = 1;

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    engine::Ref<CharacterAnimation> _characterAnimation;
};

}  // namespace game
