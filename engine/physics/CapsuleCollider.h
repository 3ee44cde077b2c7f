#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one of its node's axes. One that is wider than it is high acts as a sphere, and its height still
/// reads back as set.
class CapsuleCollider : public Collider {
public:
    enum class AxisType { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }
    AxisType Axis() const { return _axis; }

    Convex WorldShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    AxisType _axis = AxisType::Y;
};

}  // namespace engine
