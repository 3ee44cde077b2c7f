#pragma once

#include "game/effects/projectiles/GenericProjectile.h"

namespace game {

/// Flies straight ahead while it weaves from side to side.
class SinusoidProjectile : public GenericProjectile {
public:
    static void Describe(engine::Type<SinusoidProjectile>& type);

    /// The largest sideways step of one frame, whatever the frame's length.
    float Amplitude = 0;
    /// Radians per second.
    float Frequency = 0;
    bool IsInverted = false;
    float InitialSpeed = 20;
    float Acceleration = 0;
    float MaxDistance = 30;
    bool StopAtParentDeath = false;

private:
    bool OnInitialize() override;
    engine::Routine MoveCoroutine() override;

    /// The wave's phase. It carries over from one life of a copy to the next.
    float _currentAngle = 0;
};

}  // namespace game
