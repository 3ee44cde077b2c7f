#pragma once

#include "engine/scene/Component.h"

namespace game {

class AbilityAction;
class GameCharacter;

/// How an ability moves its caster while it executes. Designer data: it keeps no state between executions.
class Movement {
public:
    static void Describe(engine::Type<Movement>& type);

    virtual ~Movement() = default;

    /// Seconds that the movement takes over that distance, without its delay.
    virtual float GetDuration(float targetDistance) const = 0;

    /// The routine that takes the ability's source toward its aim point. Start it with the ability as its owner.
    engine::Routine Execute(AbilityAction& ability);

protected:
    virtual engine::Routine Execute(engine::Ref<AbilityAction> ability, engine::Vec3 target) = 0;

    /// The opening of every movement: waits out the delay, and answers the reachable point to head for.
    engine::Task<engine::Vec3> Prepare(engine::Ref<AbilityAction> ability, engine::Vec3 target) const;

    float _distanceOffset = 0;
    engine::Vec2 _range{0, 20};
    float _delay = 0;
    /// Away from the aim point instead of toward it.
    bool _backward = false;
};

}  // namespace game
