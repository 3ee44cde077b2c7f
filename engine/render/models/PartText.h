#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/core/Value.h"

/// Reading the members of a model's parts. Each throws a `ValueError` at what it cannot take.
namespace engine::parts {

float NumberOr(const Value& value, float otherwise);
bool IsOn(const Value& value);
/// A list of at least `least` numbers, or one number for all; what is missing comes from `otherwise`.
Vec4 Numbers(const Value& value, int least, Vec4 otherwise = Vec4());
Vec3 VectorOr(const Value& value, Vec3 otherwise);
/// 0, 1 or 2 for "x", "y" or "z".
int AxisOr(const Value& value, int otherwise);
void CheckMembers(const Value& object, std::span<const std::string_view> known);

}  // namespace engine::parts
