#pragma once

#include "engine/animation/StateBehaviour.h"

namespace game {

/// Writes a plant's bend into its animator's "Twist", and the wind's pace into "Speed".
class WindEffectStateMachine : public engine::StateBehaviour {
public:
    static constexpr float UpdateInterval = 0.02f;

    static void Describe(engine::Type<WindEffectStateMachine>& type);

    float Mass = 0.5f;
    float Strength = 1;
    float Wiggle = 0;

private:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo&, int) override;

    float _smoothWiggleVelocity = 0;
    float _latestUpdateTime = 0;
    float _xPosition = 0;
};

}  // namespace game
