/*
 * Finds how far a point is from the edge of a moving shape: it takes the point into the shape's
 * own frame and applies that shape's formula.
 */
#include "tools/drive/autoplay/Hazard.h"

#include <numbers>

using namespace engine;

namespace drive {

float Hazard::DistanceTo(Vec2 point, float time) const {
    const Vec2 offset = point - Center - Velocity * time;
    if (Shape == ShapeType::Ring) return std::abs(Length(offset) - Radius) - Half.x;

    const Vec2 local(std::abs(offset.x * Heading.y - offset.y * Heading.x), glm::dot(offset, Heading));
    if (Shape == ShapeType::Sector) {
        const float beside = std::atan2(local.x, local.y) - HalfAngle, distance = Length(offset);
        constexpr float RightAngle = std::numbers::pi_v<float> / 2;
        return std::max(distance - Radius, distance * std::sin(Clamp(beside, -RightAngle, RightAngle)));
    }
    // With Half (1, 2) and no Radius, local (4, 6) is 5 away; the centre gives -1.
    const Vec2 beyond = glm::abs(local) - Half;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - Radius;
}

}  // namespace drive
