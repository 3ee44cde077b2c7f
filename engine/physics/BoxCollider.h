#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box that turns and scales with its node. A side of 0 is legal.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

    Convex WorldShape() const override;

private:
    Vec3 _size{1};
};

}  // namespace engine
