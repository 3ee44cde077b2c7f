#pragma once

#include "engine/animation/StateBehaviour.h"

namespace game {

/// Starts its state at a random point, so that copies do not move in step.
class RandomizeStartTimeStateMachine : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<RandomizeStartTimeStateMachine>& type);

private:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;
    /// The replay leaves the state and enters it again, which must not draw a second time.
    void OnStateExit(engine::Animator&, const engine::StateInfo&, int) override { _restarting = !_restarting; }

    float _minRange = 0;
    float _maxRange = 1;

    bool _restarting = false;
};

}  // namespace game
