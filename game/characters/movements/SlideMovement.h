#pragma once

#include "game/characters/movements/Movement.h"
#include "toolkit/extensions/AnimationCurvePlus.h"

namespace game {

/// A straight slide along a speed curve: the dash and the monsters' charges.
class SlideMovement : public Movement {
public:
    static void Describe(engine::Type<SlideMovement>& type);

    float GetDuration(float targetDistance) const override { return targetDistance / _averageSpeed; }

private:
    engine::Routine Travel(engine::Ref<AbilityAction> ability, engine::Vec3 target) override;

    /// Units a second, against the slide's progress from 0 to 1.
    toolkit::AnimationCurvePlus _speed{engine::Curve::Constant(1)};
    bool _passPit = false;
    float _averageSpeed = 1;
};

}  // namespace game
