#pragma once

#include "engine/core/Math.h"

/// Functions that end in XZ work on the ground plane and ignore height. X, Y and Z replace one coordinate.
namespace toolkit {

namespace Vector2Extender {
inline engine::Vec3 ToVector3XZ(engine::Vec2 v) {
    return {v.x, 0, v.y};
}
inline engine::Vec2 X(engine::Vec2 v, float x) {
    return {x, v.y};
}
inline engine::Vec2 Y(engine::Vec2 v, float y) {
    return {v.x, y};
}
/// A real from x to y.
float GetRandom(engine::Vec2 v);
}  // namespace Vector2Extender

namespace Vector3Extender {
inline engine::Vec2 ToVector2XZ(engine::Vec3 v) {
    return {v.x, v.z};
}
inline engine::Vec3 X(engine::Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline engine::Vec3 Y(engine::Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline engine::Vec3 Z(engine::Vec3 v, float z) {
    return {v.x, v.y, z};
}
}  // namespace Vector3Extender

namespace Vector3Utils {
inline float DotXZ(engine::Vec3 a, engine::Vec3 b) {
    return a.x * b.x + a.z * b.z;
}
inline float SqrDistanceXZ(engine::Vec3 a, engine::Vec3 b) {
    return DotXZ(a - b, a - b);
}
inline float DistanceXZ(engine::Vec3 a, engine::Vec3 b) {
    return std::sqrt(SqrDistanceXZ(a, b));
}
}  // namespace Vector3Utils

namespace RandomUtils {
/// A point between the radii x and y, uniform over the ring's area.
engine::Vec3 InsideRingXZ(engine::Vec2 minMaxRadius);
}  // namespace RandomUtils

}  // namespace toolkit
