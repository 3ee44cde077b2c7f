/*
 * Gives the physics a turned box whose half sides are half the scaled size; Convex::Box drops the
 * signs that a mirrored node brings.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Convex.h"

namespace engine {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::_size);
}

Convex BoxCollider::WorldShape() const {
    const Node& node = GetNode();
    return Convex::Box(node.TransformPoint(Center()), _size * node.WorldScale() * 0.5f, node.Rotation());
}

}  // namespace engine
