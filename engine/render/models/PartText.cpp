/*
 * Turns the loosely typed members of a model's part into numbers, vectors and axes. A missing
 * member falls back to the caller's default, while one of the wrong form throws.
 */
#include "engine/render/models/PartText.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace engine::parts {

float NumberOr(const Value& value, float otherwise) {
    return value.IsNull() ? otherwise : value.AsFloat();
}

bool IsOn(const Value& value) {
    return !value.IsNull() && value.AsBool();
}

Vec4 Numbers(const Value& value, int least, Vec4 otherwise) {
    if (value.IsNull()) return otherwise;
    if (value.IsNumber()) return Vec4(value.AsFloat());
    const Value::List& items = value.AsList();
    // At most four numbers fit a Vec4. Reading [2, 3] with a least of 2 over (1, 1, 1, 1) gives
    // (2, 3, 1, 1).
    if (std::ssize(items) < least || items.size() > 4) {
        throw ValueError(fmt::format("expected {} numbers, not {}", least, value.ToJson()));
    }
    for (int i = 0; i < std::ssize(items); ++i) otherwise[i] = items[i].AsFloat();
    return otherwise;
}

Vec3 VectorOr(const Value& value, Vec3 otherwise) {
    return Vec3(Numbers(value, 3, Vec4(otherwise, 0)));
}

int AxisOr(const Value& value, int otherwise) {
    if (value.IsNull()) return otherwise;
    const std::string& name = value.AsString();
    if (name != "x" && name != "y" && name != "z") throw ValueError(value.ToJson() + " is no axis; write x, y or z");
    // The check above leaves a single letter, and x, y and z follow each other, so "z" gives 2.
    return name[0] - 'x';
}

void CheckMembers(const Value& object, std::span<const std::string_view> known) {
    for (const auto& [name, member] : object.AsObject()) {
        if (std::ranges::find(known, name) != known.end()) continue;
        throw ValueError("there is no member \"" + name + "\"" + Suggest(name, {known.begin(), known.end()}));
    }
}

}  // namespace engine::parts
