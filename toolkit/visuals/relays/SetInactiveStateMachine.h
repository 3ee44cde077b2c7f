#pragma once

#include "engine/animation/Animator.h"

namespace toolkit {

/// Deactivates the animator's node when its state is entered.
class SetInactiveStateMachine : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) override {
        animator.GetNode().SetActive(false);
    }
};

}  // namespace toolkit
