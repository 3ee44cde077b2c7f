/*
 * Draws random numbers and ground-plane points from ranges packed into a vector.
 */
#include "toolkit/extensions/Vectors.h"

#include "engine/core/Random.h"

namespace toolkit {

using namespace engine;

float Vector2Extender::GetRandom(Vec2 v) {
    return Random().Range(v.x, v.y);
}

Vec3 RandomUtils::InsideRingXZ(Vec2 minMaxRadius) {
    if (std::abs(minMaxRadius.y) < 1e-5f) return {};
    const float inner = minMaxRadius.x / minMaxRadius.y;
    // Area grows with the radius squared, hence the root: radii 1 and 2 draw from 0.25 to 1.
    const float radius = minMaxRadius.y * std::sqrt(Random().Range(inner * inner, 1.f));
    return DirectionOfYaw(Random().Value() * 360) * radius;
}

}  // namespace toolkit
