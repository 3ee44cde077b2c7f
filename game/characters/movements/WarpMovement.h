#pragma once

#include "game/characters/movements/Movement.h"

namespace game {

/// An instant move to the nearest place where the caster can stand.
class WarpMovement : public Movement {
public:
    float GetDuration(float) const override { return 0; }

private:
    engine::Routine Travel(engine::Ref<AbilityAction> ability, engine::Vec3 target) override;
};

}  // namespace game
