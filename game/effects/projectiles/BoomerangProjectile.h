#pragma once

#include "game/effects/projectiles/GenericProjectile.h"

namespace game {

/// Flies out, turns at a set distance or at the room's edge, and comes back to its source.
class BoomerangProjectile : public GenericProjectile {
public:
    static void Describe(engine::Type<BoomerangProjectile>& type);

    float DistanceReturn = 0;
    float InitialSpeed = 0;

private:
    bool OnInitialize() override;
    engine::Routine MoveCoroutine() override;
};

}  // namespace game
