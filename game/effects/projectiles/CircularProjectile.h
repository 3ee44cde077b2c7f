#pragma once

#include "game/effects/projectiles/GenericProjectile.h"

namespace game {

/// Orbits its source or its target. A `ConeAngle` of 360 spreads a volley evenly around the circle.
class CircularProjectile : public GenericProjectile {
public:
    enum class CenterType { Target, Source };

    static void Describe(engine::Type<CircularProjectile>& type);
    void Validate(engine::Reader& reader) const override;

    /// Degrees per second, above 0; `IsClockWise` picks the sense.
    float AngularVelocity = 0;
    bool ChangingRadius = false;
    float Radius = 0;
    /// By elapsed seconds.
    engine::Curve RadiusCurve;
    bool IsClockWise = false;
    CenterType Center = CenterType::Target;
    /// The life of the orbit.
    float InitialTime = 20;
    float Acceleration = 0;
    bool SpawnAtTargetPosition = false;

private:
    bool OnInitialize() override;
    engine::Routine MoveCoroutine() override;

    /// At radius 0 there is no outward direction, so it faces `fallbackForward`.
    void PlaceOnOrbit(float elapsed, engine::Vec3 fallbackForward);

    float _currentAngle = 0;
    engine::Vec3 _centerPosition;
};

}  // namespace game
