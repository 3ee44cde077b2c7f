#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A piece of debris: it falls, tumbles and bounces off the obstacles that its layer meets, in the shape of the first
/// collider on its own node. It is only for show: movers, triggers, queries and other debris pass through it.
///
/// A kinematic body is not simulated, and its colliders act as if it were not there. Triggers need no body.
class RigidBody : public Component {
public:
    /// Flags. Content writes a list of names.
    enum class ConstraintsType {
        None = 0,
        FreezePositionX = 1,
        FreezePositionY = 2,
        FreezePositionZ = 4,
        FreezeRotation = 8,
        FreezeAll = 15
    };

    static void Describe(Type<RigidBody>& type);

    bool IsKinematic() const { return _isKinematic; }
    ConstraintsType Constraints() const { return _constraints; }
    void SetConstraints(ConstraintsType constraints);
    /// The greatest speed at which it is pushed out of something that it overlaps.
    float MaxDepenetrationVelocity() const { return _maxDepenetrationVelocity; }
    void SetMaxDepenetrationVelocity(float speed) { _maxDepenetrationVelocity = speed; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// In radians a second. Disabling the body stops its spin.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);

    /// Adds a speed away from `origin` that falls from `speed` there to 0 at `radius`, and some spin. The push comes
    /// from `upwardModifier` below the origin, so that pieces are thrown up.
    void AddExplosionPush(float speed, Vec3 origin, float radius, float upwardModifier);

private:
    friend class DebrisWorld;

    void OnEnable() override;
    void OnDisable() override;

    bool _isKinematic = false;
    bool _useGravity = true;
    ConstraintsType _constraints = ConstraintsType::None;
    float _maxDepenetrationVelocity = 10;
    float _bounciness = 0.35f;
    float _friction = 0.7f;

    Vec3 _velocity, _angularVelocity;
    /// Something was set from outside since the last step.
    bool _touched = false;
};

constexpr RigidBody::ConstraintsType operator|(RigidBody::ConstraintsType a, RigidBody::ConstraintsType b) {
    return static_cast<RigidBody::ConstraintsType>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace engine
