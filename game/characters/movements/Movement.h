#pragma once

#include "engine/scene/Component.h"

namespace game {

class AbilityAction;
class GameCharacter;
struct StatsModifiers;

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
    /// Keeps a bundle on a character until `Release`, or until the routine that holds it ends.
    class HeldModifiers {
    public:
        HeldModifiers(GameCharacter& character, const StatsModifiers& modifiers);
        HeldModifiers(const HeldModifiers&) = delete;
        ~HeldModifiers();

        /// A character that has left play has had its sheet reset, so nothing is cancelled on it.
        void Release();

    private:
        engine::Ref<GameCharacter> _character;
        const StatsModifiers& _modifiers;
    };

    /// False once a death has been carried out, or the character was put away. A movement ends then.
    static bool IsInPlay(const GameCharacter* character);

    virtual engine::Routine Travel(engine::Ref<AbilityAction> ability, engine::Vec3 target) = 0;

    /// The opening of every movement: waits out the delay, and answers the reachable point to head for.
    engine::Task<engine::Vec3> Prepare(engine::Ref<AbilityAction> ability, engine::Vec3 target) const;

    float _distanceOffset = 0;
    engine::Vec2 _range{0, 20};
    float _delay = 0;
    /// Away from the aim point instead of toward it.
    bool _backward = false;
};

}  // namespace game
