/*
 * Turns content values into plain fields, from numbers and text up to colours, curves and
 * gradients. A value of the wrong shape throws a ValueError, whereas an unknown member of a curve
 * is reported to the reader and the rest is still read. Curves and gradients accept short
 * notations, which are brought to the same list of keys in order of time.
 */
#include "engine/types/Codec.h"

#include <algorithm>

namespace engine {

namespace {

template <int Size>
glm::vec<Size, float> ReadVector(const Value& value) {
    if (!value.IsList()) return glm::vec<Size, float>(value.AsFloat());
    // Nothing is padded or cut: the length must match exactly.
    if (value.AsList().size() != Size) throw ValueError("expected a list of " + std::to_string(Size) + " numbers");
    glm::vec<Size, float> vector;
    for (int i = 0; i < Size; ++i) vector[i] = value.AsList()[i].AsFloat();
    return vector;
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
    // Two keys at the same time form a jump; 0 avoids the division by zero.
    return to.Time == from.Time ? 0 : (to.Value - from.Value) / (to.Time - from.Time);
}

std::vector<Curve::Key> ReadKeys(const Value::List& items, bool smooth) {
    std::vector<Curve::Key> keys;
    for (const Value& item : items) {
        const Value::List& parts = item.AsList();
        if (parts.size() != 2 && parts.size() != 4)
            throw ValueError("a key is [time, value] or [time, value, in, out]");
        keys.push_back({parts[0].AsFloat(), parts[1].AsFloat()});
    }
    // Equal times pass this test, so a curve can jump.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::Time)) throw ValueError("put the keys in order of time");

    // A second pass, because a slope needs both neighbours. The missing side of the first and last
    // key counts as 0.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // With the keys (0, 0), (1, 2) and (2, 3), the middle one gets 2 in and 1 out; smooth
        // makes both 2 * 2 * 1 / 3, about 1.33.
        float in = i > 0 ? Slope(keys[i - 1], keys[i]) : 0;
        float out = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : 0;
        // The harmonic mean is flat at peaks and ends, so a smooth curve never overshoots its keys.
        if (smooth) in = out = in * out > 0 ? 2 * in * out / (in + out) : 0;
        const Value::List& parts = items[i].AsList();
        // Slopes written in the key win over the computed ones, in a smooth curve too.
        keys[i].InSlope = parts.size() == 4 ? parts[2].AsFloat() : in;
        keys[i].OutSlope = parts.size() == 4 ? parts[3].AsFloat() : out;
    }
    return keys;
}

}  // namespace

void ReadValue(bool& field, const Value& value, Reader&) {
    field = value.AsBool();
}
void ReadValue(int& field, const Value& value, Reader&) {
    field = value.AsInt();
}
void ReadValue(std::int64_t& field, const Value& value, Reader&) {
    field = value.AsInt64();
}
void ReadValue(float& field, const Value& value, Reader&) {
    field = value.AsFloat();
}
void ReadValue(double& field, const Value& value, Reader&) {
    field = value.AsDouble();
}
void ReadValue(std::string& field, const Value& value, Reader&) {
    field = value.AsString();
}
void ReadValue(Vec2& field, const Value& value, Reader&) {
    field = ReadVector<2>(value);
}
void ReadValue(Vec3& field, const Value& value, Reader&) {
    field = ReadVector<3>(value);
}
void ReadValue(Vec4& field, const Value& value, Reader&) {
    field = ReadVector<4>(value);
}
void ReadValue(Quat& field, const Value& value, Reader&) {
    // A single number sets all three angles.
    field = Euler(ReadVector<3>(value));
}
void ReadValue(Value& field, const Value& value, Reader&) {
    field = value;
}

void ReadValue(Color& field, const Value& value, Reader&) {
    if (value.IsList()) {
        // Three parts get an alpha of 1. A list of any length but 3 or 4 fails in ReadVector.
        const Vec4 parts = value.AsList().size() == 3 ? Vec4(ReadVector<3>(value), 1) : ReadVector<4>(value);
        field = {parts.x, parts.y, parts.z, parts.w};
    } else if (const std::optional<Color> color = Color::Parse(value.AsString())) {
        field = *color;
    } else {
        throw ValueError(value.ToJson() + " is no colour; write \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
}

void ReadValue(Rect& field, const Value& value, Reader&) {
    const Vec4 parts = ReadVector<4>(value);
    field = {parts.x, parts.y, parts.z, parts.w};
}

void ReadValue(Curve& field, const Value& value, Reader& reader) {
    if (!value.IsObject()) {
        field = value.IsList() ? Curve{ReadKeys(value.AsList(), false)} : Curve::Constant(value.AsFloat());
        return;
    }
    // Assigns the whole curve, so it must come before the loop that reads "wrap", or that setting
    // would be lost.
    field = {ReadKeys(value.Get("keys").AsList(), value.Find("smooth") && value.Get("smooth").AsBool())};
    for (const auto& [name, member] : value.AsObject()) {
        if (name == "wrap") {
            Codec<Curve::WrapType>::Read(field.Wrap, member, reader);
        } else if (name != "keys" && name != "smooth") {
            reader.Error("a curve has no \"" + name + "\"" + Suggest(name, {"keys", "smooth", "wrap"}));
        }
    }
}

void ReadValue(Gradient& field, const Value& value, Reader& reader) {
    // A list that starts with a number is one colour: [1, 0, 0] is a single key, while ["#FF0000",
    // "#0000FF"] gives two.
    const bool isOneColor = !value.IsList() || (!value.AsList().empty() && value.AsList()[0].IsNumber());
    const Value::List items = isOneColor ? Value::List(1, value) : value.AsList();
    field.Keys.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A colour list has three or four parts, so one with two can be told apart as [time,
        // colour].
        const bool isTimed = items[i].IsList() && items[i].AsList().size() == 2;
        // Untimed keys spread evenly: three get 0, 0.5 and 1. The case for the first key also
        // keeps a single item from dividing 0 by 0.
        const float spread = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(items.size() - 1);
        field.Keys[i].Time = isTimed ? items[i].AsList()[0].AsFloat() : spread;
        ReadValue(field.Keys[i].Value, isTimed ? items[i].AsList()[1] : items[i], reader);
    }
    // Can also fail when timed and untimed keys are mixed: after a first key at 0.8, an untimed
    // second of three lands at 0.5.
    if (!std::ranges::is_sorted(field.Keys, {}, &Gradient::Key::Time))
        throw ValueError("put the keys in order of time");
}

}  // namespace engine
