/*
 * Holds the motion of a piece of debris and enters it in DebrisWorld while it is enabled, unless
 * it is kinematic. Changes from outside, explosions included, go through the setters, which mark
 * the body as touched.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DebrisWorld.h"

namespace engine {
namespace {
/// Radians a second of spin for each unit a second of push.
constexpr float SpinPerSpeed = 1.5f;
}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("isKinematic", &RigidBody::_isKinematic);
    type.Field("useGravity", &RigidBody::_useGravity);
    type.Field("constraints", &RigidBody::_constraints);
    type.Field("maxDepenetrationVelocity", &RigidBody::_maxDepenetrationVelocity).AtLeast(0);
    type.Field("bounciness", &RigidBody::_bounciness).Between(0, 1);
    type.Field("friction", &RigidBody::_friction).AtLeast(0);
}

void RigidBody::SetConstraints(ConstraintsType constraints) {
    _constraints = constraints;
    _touched = true;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // A velocity that is not finite is dropped and the old one stays.
    if (IsFinite(velocity)) _velocity = velocity;
    _touched = true;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (IsFinite(velocity)) _angularVelocity = velocity;
    _touched = true;
}

void RigidBody::AddExplosionPush(float speed, Vec3 origin, float radius, float upwardModifier) {
    const Collider* collider = GetComponent<Collider>();
    const Vec3 center = GetNode().TransformPoint(collider ? collider->Center() : Vec3());
    // With speed 10 and radius 4, a center 1 unit away gets 10 * (1 - 1/4) = 7.5.
    const float push = speed * (1 - Distance(center, origin) / radius);
    // Written as a negation so that a NaN, as from radius 0 at distance 0, ends here too.
    if (_isKinematic || !(push > 0)) return;
    const Vec3 away = Normalized(center - origin + Up * upwardModifier);
    // A center exactly where the push comes from has no direction, so it goes up.
    SetVelocity(_velocity + (away == Vec3() ? Up : away) * push);
    SetAngularVelocity(_angularVelocity + DressingRandom().OnUnitSphere() * push * SpinPerSpeed);
}

void RigidBody::OnEnable() {
    if (!_isKinematic) DebrisWorld::Instance().Add(*this);
    // Whether a solid collider is an obstacle depends on this body.
    for (Component* component : GetNode().Components()) {
        Collider* collider = As<Collider>(component);
        // A collider placed before this body was enabled was placed without regard to it.
        if (collider && collider->_isPlaced && !collider->IsTrigger()) collider->Place();
    }
}

void RigidBody::OnDisable() {
    DebrisWorld::Instance().Remove(*this);
    _angularVelocity = Vec3();
}

}  // namespace engine
