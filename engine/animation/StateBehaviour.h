#pragma once

#include "engine/types/Type.h"

namespace engine {

class Animator;

/// What a layer of an `Animator` is playing.
struct StateInfo {
    int NameHash = 0;
    int TagHash = 0;
    /// Seconds that one round takes: the clip's length over the state's speed and its multiplier.
    float Length = 0;
    /// The value of the state's speed parameter, or 1.
    float SpeedMultiplier = 1;
    /// Rounds played; it goes on beyond 1.
    float NormalizedTime = 0;
};

/// Code that a controller attaches to a state, or to every state of a layer. Each animator has copies of its own.
/// Register a subclass like a component; its described fields come from the controller.
class StateBehaviour : public Object {
public:
    static void Describe(Type<StateBehaviour>&) {}

    /// At the start of the fade into the state, and for the default state.
    virtual void OnStateEnter(Animator&, const StateInfo&, int /*layer*/) {}
    /// Every frame in the state.
    virtual void OnStateUpdate(Animator&, const StateInfo&, int /*layer*/) {}
    /// Just before the next state is entered.
    virtual void OnStateExit(Animator&, const StateInfo&, int /*layer*/) {}

    /// Takes this copy off its animator.
    void Destroy() { Retire(); }
};

}  // namespace engine
