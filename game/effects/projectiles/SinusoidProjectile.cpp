/*
 * Moves the projectile by a forward step and a sideways step per frame until its distance or its
 * speed is used up. OnInitialize sets the starting place, and MoveCoroutine then runs the flight.
 */
#include "game/effects/projectiles/SinusoidProjectile.h"

namespace game {

using namespace engine;

namespace {
constexpr float Negligible = 0.001f;
}

void SinusoidProjectile::Describe(Type<SinusoidProjectile>& type) {
    using Self = SinusoidProjectile;
    type.Base<GenericProjectile>();
    type.Field("Amplitude", &Self::Amplitude);
    type.Field("Frequency", &Self::Frequency);
    type.Field("IsInverted", &Self::IsInverted);
    type.Field("InitialSpeed", &Self::InitialSpeed).Above(0);
    type.Field("Acceleration", &Self::Acceleration);
    type.Field("MaxDistance", &Self::MaxDistance).Above(0);
    type.Field("StopAtParentDeath", &Self::StopAtParentDeath);
}

bool SinusoidProjectile::OnInitialize() {
    if (!GenericProjectile::OnInitialize()) return false;
    if (!ParentProjectile || StopAtParentDeath) AdvanceBySourceRadius();
    return true;
}

Routine SinusoidProjectile::MoveCoroutine() {
    Node& node = GetNode();
    // Forward turned by a right angle on the ground: (0, 0, 1) gives (1, 0, 0), or (-1, 0, 0) when
    // inverted.
    const Vec3 side = Vec3(node.Forward().z, 0, -node.Forward().x) * (IsInverted ? -1.f : 1.f);
    float offset = 0;
    float speed = InitialSpeed;
    for (float distanceLeft = MaxDistance; distanceLeft >= Negligible && speed >= Negligible;) {
        // The sideways step does not scale with the frame time, so a pause must skip it.
        if (Time::Delta() > 0) {
            const Vec3 step = node.Forward() * (speed * Time::Delta()) + side * offset;
            node.SetLocalPosition(node.LocalPosition() + step);
            // Counts the whole diagonal, so weaving costs range: 0.4 ahead and 0.3 sideways use up
            // 0.5.
            distanceLeft -= Length(step);
            _currentAngle = std::fmod(_currentAngle + Time::Delta(), 2 * Pi);
            offset = Amplitude * std::sin(_currentAngle * Frequency);
        }
        co_await NextFrame();
        // Stopping at 0 keeps a negative Acceleration from flying it backwards; the loop then
        // ends.
        speed = std::max(speed + Acceleration * Time::Delta(), 0.f);
    }
}

}  // namespace game
