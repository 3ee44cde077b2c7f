#pragma once

#include <initializer_list>

#include "engine/types/TypeInfo.h"

namespace engine {

template <class T>
class Type;

template <class T>
const TypeInfo& TypeOf();

/// The types that content can name. Each layer adds its own in its `RegisterTypes`.
class Types {
public:
    /// Components, assets, and records that stand behind a pointer to their base. Adding one twice does no harm.
    template <class T>
    static void Add() {
        Register(TypeOf<T>());
    }

    static const TypeInfo* Find(std::string_view name);
    /// The type of `typeid(object)`. Throws when it is unknown.
    static const TypeInfo& Of(const std::type_info& id);
    /// In order of registration.
    static std::span<const TypeInfo* const> All();

private:
    static void Register(const TypeInfo& type);
};

namespace detail {
TypeInfo& NewType(std::string_view name, const std::type_info& id);
void Inherit(TypeInfo& type, const TypeInfo& base, std::ptrdiff_t offset);
FieldInfo& AddField(TypeInfo& type, std::string_view name, std::ptrdiff_t offset, const FieldOperations& operations);
MethodInfo& AddMethod(TypeInfo& type, std::string_view name, std::initializer_list<ParameterInfo> parameters,
                      std::function<void(void*, std::span<const Argument>)> call);
}  // namespace detail

}  // namespace engine
