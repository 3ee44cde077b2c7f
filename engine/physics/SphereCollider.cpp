/*
 * Describes a sphere's radius and builds its shape in the world.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/Convex.h"

namespace engine {

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::_radius).AtLeast(0);
}

Convex SphereCollider::WorldShape() const {
    // The absolute value serves mirrored nodes: radius 0.5 at scale (-2, 1, 1) gives 1.
    const Vec3 radii = glm::abs(GetNode().WorldScale() * _radius);
    return Convex::Sphere(GetNode().TransformPoint(Center()), std::max({radii.x, radii.y, radii.z}));
}

}  // namespace engine
