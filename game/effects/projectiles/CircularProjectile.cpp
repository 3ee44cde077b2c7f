/*
 * Moves a projectile around its target or source by computing its place from an accumulated angle,
 * a centre and a radius, not by stepping forward. OnInitialize clears the angle and centre before
 * the first placement, and MoveCoroutine then places it anew each frame. The orbit ends when its
 * time is up or its speed has fallen to almost nothing.
 */
#include "game/effects/projectiles/CircularProjectile.h"

namespace game {

using namespace engine;

namespace {
constexpr float Negligible = 0.001f;
}

void CircularProjectile::Describe(Type<CircularProjectile>& type) {
    using Self = CircularProjectile;
    type.Base<GenericProjectile>();
    type.Field("AngularVelocity", &Self::AngularVelocity).Above(Negligible);
    type.Field("ChangingRadius", &Self::ChangingRadius);
    type.Field("Radius", &Self::Radius);
    type.Field("RadiusCurve", &Self::RadiusCurve);
    type.Field("IsClockWise", &Self::IsClockWise);
    type.Field("Center", &Self::Center);
    type.Field("InitialTime", &Self::InitialTime).Above(0);
    type.Field("Acceleration", &Self::Acceleration);
    type.Field("SpawnAtTargetPosition", &Self::SpawnAtTargetPosition);
}

void CircularProjectile::Validate(Reader& reader) const {
    GenericProjectile::Validate(reader);
    if (ChangingRadius && RadiusCurve.Keys().empty()) reader.Error("ChangingRadius needs a RadiusCurve");
}

bool CircularProjectile::OnInitialize() {
    if (!GenericProjectile::OnInitialize()) return false;
    _currentAngle = 0;
    // PlaceOnOrbit leaves the centre alone if there is no source to read, so a value from an
    // earlier use would otherwise remain.
    _centerPosition = {};
    PlaceOnOrbit(0, Forward);
    return true;
}

Routine CircularProjectile::MoveCoroutine() {
    float speed = AngularVelocity;
    for (float timeLeft = InitialTime; timeLeft >= Negligible && speed >= Negligible; timeLeft -= Time::Delta()) {
        const float turn = speed * Time::Delta();
        PlaceOnOrbit(InitialTime - timeLeft, AngleAxis(turn, Up) * GetNode().Forward());
        _currentAngle += turn;
        co_await NextFrame();
        // The floor at 0 makes a negative Acceleration end the orbit instead of reversing it: 90
        // degrees per second at -30 stops after about 3 seconds and 135 degrees.
        speed = std::max(speed + Acceleration * Time::Delta(), 0.f);
    }
}

void CircularProjectile::PlaceOnOrbit(float elapsed, Vec3 fallbackForward) {
    // An orbit that goes on during its fade-out has lost its source, and keeps its last centre.
    if (Center == CenterType::Target) {
        _centerPosition = AimPosition();
    } else if (Source()) {
        _centerPosition = SourcePosition();
    }
    // Dividing by Count keeps the ends of a full circle apart: with ConeAngle 360 and Count 4,
    // indices 0 to 3 stand at 0, 90, 180 and 270.
    const float angle = _currentAngle + (Count > 0 ? ConeAngle * Index / Count : 0);
    const float radius = ChangingRadius ? RadiusCurve.Evaluate(elapsed) : Radius;
    const Vec3 offset = DirectionOfYaw(IsClockWise ? angle : -angle) * radius;
    GetNode().SetLocalPosition(_centerPosition + offset);
    GetNode().SetForward(Normalized(offset) == Vec3() ? fallbackForward : offset);
}

}  // namespace game
