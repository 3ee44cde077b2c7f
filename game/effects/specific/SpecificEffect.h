#pragma once

#include "game/effects/Effect.h"

namespace game {

class AttackAction;
class ProjectileBase;

/// The base of the hand-written effects, each of which changes one feature of its carrier. They have no look.
class SpecificEffect : public Effect {
protected:
    /// The carrier's weapon attack; null while that is still the weapon's design template, which no effect may change.
    static AttackAction* LiveAttack(const GameCharacter& carrier);
    /// Runs the change on the projectile of that attack and on every copy of it, free or in flight.
    static void UpdateAttackProjectiles(const GameCharacter& carrier,
                                        const std::function<void(ProjectileBase&)>& change);
};

}  // namespace game
