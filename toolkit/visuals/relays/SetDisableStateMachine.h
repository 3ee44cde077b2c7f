#pragma once

#include "engine/animation/Animator.h"

namespace toolkit {

/// Disables the animator when its state is entered.
class SetDisableStateMachine : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) override {
        animator.SetEnabled(false);
    }
};

}  // namespace toolkit
