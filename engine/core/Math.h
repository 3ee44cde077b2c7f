#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

/// y is up, +z forward, +x right. Angles are degrees; a yaw of t gives (sin t, 0, cos t).
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // Quat() is no rotation.
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Right{1, 0, 0};

/// Cuts toward zero and saturates; not-a-number gives 0. The only way from a real to a whole number.
int ToInt(double value);
float RoundHalfEven(float value);
/// Halves go to even.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// The lower bound is tested first, and not-a-number passes through.
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Works on reals, vectors and colours.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Clamped to [0, 1]; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float value, float length);
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);
/// Two-dimensional gradient noise in [0, 1].
float PerlinNoise(float x, float y);

/// A critically damped step toward the target that never overshoots. The caller keeps the velocity.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float delta);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float delta);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
template <class Vector>
float SqrLength(Vector v) {
    return Dot(v, v);
}
template <class Vector>
float Length(Vector v) {
    return std::sqrt(Dot(v, v));
}
template <class Vector>
float Distance(Vector a, Vector b) {
    return Length(a - b);
}
/// A vector shorter than 0.00001 gives zero.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector();
}
template <class Vector>
Vector ClampLength(Vector v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
/// Closer than 0.00001.
bool Approximately(Vec3 a, Vec3 b);
bool IsFinite(Vec3 v);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 Reflect(Vec3 direction, Vec3 normal);
/// In [0, 180]; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
float YawOf(Vec3 direction);
Vec3 DirectionOfYaw(float yaw);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(Vec3 angles);
/// Each in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Looking along zero answers `otherwise`.
Quat LookRotation(Vec3 forward, Vec3 up = Up, Quat otherwise = Quat());
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat from, Quat to);
Quat RotateTowards(Quat from, Quat to, float maxAngle);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
