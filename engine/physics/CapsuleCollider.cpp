/*
 * Builds the capsule as a sphere that is then stretched along one axis, with the larger of the two
 * cross scales widening the radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/Convex.h"

namespace engine {

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::_radius).AtLeast(0);
    type.Field("height", &CapsuleCollider::_height).AtLeast(0);
    type.Field("axis", &CapsuleCollider::_axis);
}

Convex CapsuleCollider::WorldShape() const {
    const Node& node = GetNode();
    const int axis = static_cast<int>(_axis);
    const Vec3 scale = glm::abs(node.WorldScale());
    Convex shape = Convex::Sphere(node.TransformPoint(Center()),
                                  std::abs(_radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
    // The height includes both caps: height 2 and radius 0.5 leave a half segment of 0.5, while
    // height 0.6 would give -0.2 and becomes 0.
    shape.Half[axis] = std::max(_height * scale[axis] / 2 - shape.Radius, 0.f);
    shape.Half = node.Rotation() * shape.Half;
    return shape;
}

}  // namespace engine
