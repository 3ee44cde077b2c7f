/*
 * Packs a value from content into one of the few kinds an `Argument` holds, and unpacks it again
 * as the C++ type that a method takes. `Info` supplies the packing function, and `From` picks its
 * argument by position. The two sides may disagree on the kind: numbers and switches convert,
 * while other mismatches end as `T{}`.
 */
#pragma once

#include "engine/types/Codec.h"

namespace engine {

/// Carries a described method's parameter to and from an `Argument`.
template <class T>
struct Parameter {
    static ParameterInfo Info() {
        return {Kind(), [](const Value& value, Reader& reader) -> Argument {
                    if constexpr (std::is_pointer_v<T>) {
                        Ref<std::remove_pointer_t<T>> target;
                        Codec<decltype(target)>::Read(target, value, reader);
                        return Ref<Object>(target.Id().Find());
                    } else {
                        Stored stored{};
                        Codec<Stored>::Read(stored, value, reader);
                        if constexpr (std::is_enum_v<T>) {
                            return static_cast<int>(stored);
                        } else {
                            return stored;
                        }
                    }
                }};
    }

    static T From(std::span<const Argument> arguments, std::size_t index) {
        if (index >= arguments.size()) return T{};
        const Argument& argument = arguments[index];
        if constexpr (std::is_pointer_v<T>) {
            // An object of another class makes the cast null, so the method gets a null pointer
            // rather than a wrong one.
            if (const auto* object = std::get_if<Ref<Object>>(&argument)) return dynamic_cast<T>(object->Get());
        } else if constexpr (std::is_same_v<Stored, std::string>) {
            // A `std::string_view` parameter looks into the argument's own text, so it is valid
            // only while the arguments live.
            if (const auto* text = std::get_if<std::string>(&argument)) return *text;
        } else {
            if (const auto* flag = std::get_if<bool>(&argument)) return static_cast<T>(*flag);
            if (const auto* whole = std::get_if<int>(&argument)) return static_cast<T>(*whole);
            if (const auto* real = std::get_if<float>(&argument)) {
                if constexpr (std::is_floating_point_v<T>) return *real;
                return static_cast<T>(ToInt(*real));
            }
        }
        return T{};
    }

private:
    using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>;

    static constexpr ParameterInfo::KindType Kind() {
        using enum ParameterInfo::KindType;
        // `bool` is an integral type too, so it must be tested before `Int`.
        if (std::is_same_v<T, bool>) return Bool;
        if (std::is_integral_v<T>) return Int;
        if (std::is_floating_point_v<T>) return Float;
        if (std::is_enum_v<T>) return Enum;
        return std::is_pointer_v<T> ? Object : String;
    }
};

}  // namespace engine
