#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere. It grows with the largest of its node's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

    Convex WorldShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
