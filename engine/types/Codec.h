/*
 * Defines for each field type how it is read from content and how it is copied with its tree. The
 * general Codec chooses between a ReadValue, an enumerator's name and the described fields of a
 * record; the specialisations for containers and owned records pass each element or record on to
 * its own type's handling. OperationsOf wraps a codec in functions on untyped pointers, next to a
 * test for being set and access to the field's parts as floats. Container codecs hand these
 * operations back to the reader for each element, so nested types are read by recursion.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Rect.h"
#include "engine/types/Reader.h"
#include "engine/types/TreeCopy.h"

namespace engine {

class Asset;

/// The plain values. A vector is a list of its parts, or one number for all; a rotation is [pitch, yaw, roll].
/// A type with a notation of its own adds a `ReadValue` like these in its own namespace.
void ReadValue(bool& field, const Value& value, Reader& reader);
void ReadValue(int& field, const Value& value, Reader& reader);
void ReadValue(std::int64_t& field, const Value& value, Reader& reader);
void ReadValue(float& field, const Value& value, Reader& reader);
void ReadValue(double& field, const Value& value, Reader& reader);
void ReadValue(std::string& field, const Value& value, Reader& reader);
void ReadValue(Vec2& field, const Value& value, Reader& reader);
void ReadValue(Vec3& field, const Value& value, Reader& reader);
void ReadValue(Vec4& field, const Value& value, Reader& reader);
void ReadValue(Quat& field, const Value& value, Reader& reader);
void ReadValue(Color& field, const Value& value, Reader& reader);
void ReadValue(Rect& field, const Value& value, Reader& reader);
void ReadValue(Curve& field, const Value& value, Reader& reader);
void ReadValue(Gradient& field, const Value& value, Reader& reader);
// Stores the value as it stands, without interpreting it.
void ReadValue(Value& field, const Value& value, Reader& reader);

// An inherited Describe counts as well; an overloaded one does not, since its address is
// ambiguous.
template <class T>
concept Described = requires { &T::Describe; };

/// How a field is read from content and copied with its tree. A field can be:
///
/// - a plain value (above), or an `enum class`, written by name;
/// - a record: any class with a `Describe`;
/// - a `Ref` (see `Reader::Resolve`);
/// - a `vector`, `array`, `optional` or `map` by text of any of these;
/// - a `unique_ptr` or `shared_ptr` to a record. Its "type" member picks a registered subclass.
template <class T>
struct Codec {
    static void Read(T& field, const Value& value, Reader& reader) {
        // Tested first, so a record or enum with a ReadValue of its own is read by that.
        // Argument-dependent lookup finds the function in the type's namespace when the template
        // is instantiated.
        if constexpr (requires { ReadValue(field, value, reader); }) {
            ReadValue(field, value, reader);
        } else if constexpr (std::is_enum_v<T>) {
            field = static_cast<T>(reader.ReadEnumerator(value, EnumeratorsOf<T>()));
        } else {
            static_assert(Described<T>, "A field's type needs a Describe or a ReadValue, and its header included.");
            reader.ReadFields(&field, TypeOf<T>(), value);
        }
    }
    static void Copy(T& to, const T& from, const TreeCopy& copy) {
        // A described record is copied field by field, so that references inside it reach the
        // TreeCopy; other types are assigned whole.
        if constexpr (Described<T>) {
            TypeOf<T>().CopyFields(&to, &from, copy);
        } else {
            to = from;
        }
    }
};

namespace detail {

// The number of floats that GetChannel and SetChannel can reach in a field. Types not listed, such
// as Quat or an enum, have 0.
template <class T>
constexpr int ChannelCount() {
    if constexpr (std::is_arithmetic_v<T>) return 1;
    if constexpr (std::is_same_v<T, Vec2>) return 2;
    if constexpr (std::is_same_v<T, Vec3>) return 3;
    if constexpr (std::is_same_v<T, Vec4> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>) return 4;
    return 0;
}

template <class T>
bool IsSet(const void* field) {
    [[maybe_unused]] const T& value = *static_cast<const T*>(field);
    // Text and containers count as set when they hold something, references when not empty,
    // pointers and optionals when they have a value. Plain values count as set whatever they are:
    // a float of 0 does, an empty string does not.
    if constexpr (requires { value.empty(); }) {
        return !value.empty();
    } else if constexpr (requires { value.IsEmpty(); }) {
        return !value.IsEmpty();
    } else if constexpr (requires { value.reset(); } || requires { value.get(); } || requires { value.has_value(); }) {
        return static_cast<bool>(value);
    } else {
        return true;
    }
}

template <class T>
float GetChannel(const void* field, int channel) {
    if constexpr (std::is_arithmetic_v<T>) return static_cast<float>(*static_cast<const T*>(field));
    // Treats the field as consecutive floats, so the channel must stay below ChannelCount. This is
    // compiled for types with no channels too; for those it must not be called.
    return static_cast<const float*>(field)[channel];
}

template <class T>
void SetChannel(void* field, [[maybe_unused]] int channel, float value) {
    // Types without fractions need a conversion: a bool is true from 0.5 up, an integer gets the
    // rounded value.
    if constexpr (std::is_same_v<T, bool>) {
        *static_cast<bool*>(field) = value >= 0.5f;
    } else if constexpr (std::is_integral_v<T>) {
        *static_cast<T*>(field) = RoundToInt(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        *static_cast<T*>(field) = value;
    } else {
        static_cast<float*>(field)[channel] = value;
    }
}

}  // namespace detail

// One constant table per type. The lambdas capture nothing, so they convert to plain function
// pointers; each untyped pointer passed in must really point to a T, as the casts check nothing.
template <class T>
inline constexpr FieldOperations OperationsOf{
    [](void* field, const Value& value, Reader& reader) { Codec<T>::Read(*static_cast<T*>(field), value, reader); },
    [](void* to, const void* from, const TreeCopy& copy) {
        Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copy);
    },
    &detail::IsSet<T>,
    detail::ChannelCount<T>(),
    &detail::GetChannel<T>,
    &detail::SetChannel<T>};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& field, const Value& value, Reader& reader) {
        // The name and the test tell Resolve what kind of object the field accepts.
        Reader::Wanted wanted{TypeName<T>(), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
        // Set for asset types only. A Ref may point to a const asset, yet the type information
        // belongs to the plain class, hence the removed const.
        if constexpr (std::is_convertible_v<T*, const Asset*>) wanted.InlineType = &TypeOf<std::remove_const_t<T>>;
        // A null result stays null through the cast and empties the field.
        field = dynamic_cast<T*>(reader.Resolve(value, wanted));
    }
    // Assigned first, then given to Redirect, which works on the new reference and leaves the
    // source alone.
    static void Copy(Ref<T>& to, const Ref<T>& from, const TreeCopy& copy) { copy.Redirect(to = from); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& field, const Value& value, Reader& reader) {
        const Value::List& items = value.AsList();
        // Sized in full before reading, so the element addresses given to the reader stay valid.
        // The elements start fresh and keep nothing of the field's earlier contents.
        field = std::vector<T>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            reader.Read(std::to_string(i), &field[i], OperationsOf<T>, items[i]);
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const TreeCopy& copy) {
        // Built element by element through the codec, as a plain assignment would leave references
        // inside the elements without a redirect.
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(to[i], from[i], copy);
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& field, const Value& value, Reader& reader) {
        const Value::List& items = value.AsList();
        // A wrong length is reported and leaves the array as it was.
        if (items.size() != Size) return reader.Error("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i) reader.Read(std::to_string(i), &field[i], OperationsOf<T>, items[i]);
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, const TreeCopy& copy) {
        for (std::size_t i = 0; i < Size; ++i) Codec<T>::Copy(to[i], from[i], copy);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    static void Read(Map& field, const Value& value, Reader& reader) {
        // The map is not cleared first: entries it already holds stay unless the content names
        // them, and those are read over their present value.
        for (const auto& [name, item] : value.AsObject()) reader.Read(name, &field[name], OperationsOf<T>, item);
    }
    static void Copy(Map& to, const Map& from, const TreeCopy& copy) {
        // Unlike reading, copying drops what the target held.
        to.clear();
        for (const auto& [name, item] : from) Codec<T>::Copy(to[name], item, copy);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, Reader& reader) {
        // Null clears the field. Otherwise emplace starts from a new default value, so members
        // that the content leaves out do not keep older settings.
        value.IsNull() ? field.reset() : Codec<T>::Read(field.emplace(), value, reader);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const TreeCopy& copy) {
        from ? Codec<T>::Copy(to.emplace(), *from, copy) : to.reset();
    }
};

/// The record's class must have `T` as its first base.
template <class Pointer, class T>
struct OwnedRecordCodec {
    static void Read(Pointer& field, const Value& value, Reader& reader) {
        // Cleared up front, so null or a type that cannot be determined leaves an empty pointer.
        field.reset();
        const TypeInfo* type = value.IsNull() ? nullptr : reader.ReadType(value, TypeOf<T>());
        if (!type) return;
        // The cast does not adjust the address, which is why T has to be the first base. The
        // record is later deleted through a T pointer, so a T with subclasses needs a virtual
        // destructor.
        field.reset(static_cast<T*>(type->Create()));
        reader.ReadFields(field.get(), *type, value);
    }
    static void Copy(Pointer& to, const Pointer& from, const TreeCopy& copy) {
        if (!from) return to.reset();
        const T& record = *from;
        // Goes by the record's actual class, so a subclass is copied with all its described
        // fields. An exact T takes the direct way and needs no lookup by typeid.
        const TypeInfo& type = typeid(record) == typeid(T) ? TypeOf<T>() : Types::Of(typeid(record));
        to.reset(static_cast<T*>(type.Create()));
        type.CopyFields(to.get(), &record, copy);
    }
};

template <class T>
struct Codec<std::unique_ptr<T>> : OwnedRecordCodec<std::unique_ptr<T>, T> {};
// Sharing does not survive a copy: two fields that hold the same record each get a record of their
// own.
template <class T>
struct Codec<std::shared_ptr<T>> : OwnedRecordCodec<std::shared_ptr<T>, T> {};

}  // namespace engine
