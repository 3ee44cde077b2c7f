/*
 * The scalar helpers carry the rest: rounding ends in ToInt, wrapped angles come from Repeat, and
 * the Euler and from-to rotations are made by AngleAxis. Where equal ends, zero lengths or
 * parallel vectors would break a formula, a fixed answer or another axis is used instead. No state
 * is kept between calls; damping leaves its velocity with the caller.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>

namespace engine {

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp below lets not-a-number through, and casting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float RoundHalfEven(float value) {
    // Follows the current rounding mode, which by default sends 2.5 to 2 and 3.5 to 4.
    return std::nearbyint(value);
}
int RoundToInt(float value) {
    return ToInt(RoundHalfEven(value));
}
int FloorToInt(float value) {
    return ToInt(std::floor(value));
}
int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float value, float length) {
    // The floor makes negative values wrap upward: -30 in 360 gives 330. The clamp catches
    // rounding errors at the ends, so the length itself can come out.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // Folds a period of twice the length: 5 with length 3 stays 5 in a period of 6, then gives 3 -
    // |5 - 3| = 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20; from 350 to 10, -340 wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
    // The equality test comes first because two equal infinities differ by not-a-number.
    return a == b || std::abs(b - a) < tolerance;
}

float PerlinNoise(float x, float y) {
    const Vec2 cell(std::floor(x), std::floor(y));
    const Vec2 inside = Vec2(x, y) - cell;
    // The slope of one corner of the cell: the hash of its coordinates picks one of 256
    // directions, and the dot product measures how far the point lies along it. Unsigned
    // arithmetic lets negative cells wrap without overflow.
    const auto slope = [&](std::uint32_t right, std::uint32_t up) {
        std::uint32_t hash = (static_cast<std::uint32_t>(ToInt(cell.x)) + right) * 0x9E3779B1u;
        hash = (hash ^ (hash >> 15) ^ (static_cast<std::uint32_t>(ToInt(cell.y)) + up)) * 0x85EBCA6Bu;
        hash = (hash ^ (hash >> 13)) * 0xC2B2AE35u;
        const float angle = static_cast<float>(hash >> 24) * (2 * Pi / 256);
        return Dot(Vec2(std::cos(angle), std::sin(angle)), inside - Vec2(right, up));
    };
    // This curve has zero first and second derivatives at 0 and 1, so neighbouring cells join
    // without a visible crease.
    const Vec2 fade = inside * inside * inside * (inside * (inside * 6.f - 15.f) + 10.f);
    const float noise = Lerp(Lerp(slope(0, 0), slope(1, 0), fade.x), Lerp(slope(0, 1), slope(1, 1), fade.x), fade.y);
    // Unit slopes keep the noise within about 0.7071 of zero, so this factor brings it to half a
    // unit either way. Whole coordinates give exactly 0.5.
    return Clamp01(0.5f + noise * 0.7071f);
}

namespace {

// A spring step shared by numbers and vectors, which differ only in how they limit the offset and
// tell that the target was passed.
template <class T, class Limit, class HasPassed>
T Damp(T current, T target, T& velocity, float smoothTime, float maxSpeed, float delta, Limit limit, HasPassed passed) {
    smoothTime = std::max(smoothTime, 0.0001f);
    const float omega = 2 / smoothTime;
    const float x = omega * delta;
    // The polynomial approximates e to the x, so the decay stays between 0 and 1 however long the
    // step is.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    // Shortening the offset caps the speed; the step below then heads for current - offset, a
    // point nearer than the target.
    const T offset = limit(current - target, maxSpeed * smoothTime);
    const T push = (velocity + omega * offset) * delta;
    velocity = (velocity - omega * push) * decay;
    const T result = (current - offset) + (offset + push) * decay;
    if (!passed(result)) return result;
    // Leftover velocity would carry the next step past the target.
    velocity = T(0);
    return target;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float delta) {
    return Damp(
        current, target, velocity, smoothTime, maxSpeed, delta,
        [](float offset, float most) { return Clamp(offset, -most, most); },
        [&](float result) { return (target > current) == (result > target); });
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float delta) {
    // A positive dot product means the result lies beyond the target, seen from the start.
    return Damp(current, target, velocity, smoothTime, maxSpeed, delta, ClampLength<Vec3>,
                [&](Vec3 result) { return Dot(target - current, result - target) > 0; });
}

bool Approximately(Vec3 a, Vec3 b) {
    return SqrLength(a - b) < 1e-10f;
}
bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = Distance(current, target);
    return distance <= maxDistance || distance == 0 ? target : current + (target - current) / distance * maxDistance;
}

Vec3 Reflect(Vec3 direction, Vec3 normal) {
    // The normal must have length one, or the reflected part is scaled by its squared length.
    return direction - 2 * Dot(direction, normal) * normal;
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    // Rounding can push the cosine just past 1, where acos gives not-a-number.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(from, to) / lengths, -1, 1)) * RadToDeg;
}

float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RadToDeg;
}
Vec3 DirectionOfYaw(float yaw) {
    return {std::sin(yaw * DegToRad), 0, std::cos(yaw * DegToRad)};
}

Quat Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Up) * AngleAxis(pitch, Right) * AngleAxis(roll, Forward);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 forward = rotation * Forward, right = rotation * Right, up = rotation * Up;
    const float level = Length(Vec2(forward.x, forward.z));
    // Looking straight up or down, yaw and roll are one turn: it counts as yaw.
    const bool isVertical = level < 1e-4f;
    // A positive pitch tips forward downward, hence the minus sign.
    const Vec3 radians(std::atan2(-forward.y, level),
                       isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                       isVertical ? 0 : std::atan2(right.y, up.y));
    // Rounding noise just below zero becomes 0 instead of nearly 360, while -90 becomes 270.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.f); };
    return {wrap(radians.x * RadToDeg), wrap(radians.y * RadToDeg), wrap(radians.z * RadToDeg)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(angle * DegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up, Quat otherwise) {
    forward = Normalized(forward);
    if (forward == Vec3() || !IsFinite(forward)) return otherwise;
    const Vec3 right = Normalized(Cross(up, forward));
    // Up runs along forward or is zero, so it cannot fix the roll; the direct turn from +z is
    // used.
    if (right == Vec3()) return FromToRotation(Forward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Parallel vectors have no cross product. Opposite ones need a half turn about some
    // perpendicular axis, so one is built from whichever of Right and Up is not close to the
    // vector.
    if (axis == Vec3()) axis = Cross(from, std::abs(Normalized(from).x) < 0.9f ? Right : Up);
    return AngleAxis(Angle(from, to), axis);
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a rotation of length one.
    return glm::conjugate(rotation);
}
Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat from, Quat to) {
    const Quat turn = Inverse(from) * to;
    // A quaternion and its negative are the same rotation; taking |w| measures the shorter turn,
    // at most 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // For 90 degrees apart and a limit of 30, t is a third. The zero test prevents a division by
    // zero when the limit is negative.
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
