#pragma once

#include "engine/core/Names.h"
#include "engine/types/Codec.h"
#include "engine/types/Parameter.h"
#include "engine/types/TypeInfo.h"

namespace engine {

/// What a class's `static void Describe(engine::Type<T>& type)` fills in. That one list drives loading, copying,
/// animated fields, wired calls, clip events and the debug panels.
///
/// Components, assets and plain records are all described this way. A class without a `Describe` of its own has its
/// base's; one that has its own calls `Base` first, unless it derives straight from `Component` or `Asset`.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    template <class Parent>
    void Base() {
        detail::Inherit(_info, TypeOf<Parent>(), OffsetOf(static_cast<const Parent*>(Sample())));
    }

    /// See `Codec` for the types that a field can have, and how content writes them.
    template <class Member, class Owner>
    FieldInfo& Field(std::string_view name, Member Owner::* member) {
        return detail::AddField(_info, name, OffsetOf(&(Sample()->*member)), OperationsOf<Member>);
    }

    /// Parameters may be bool, int, float, text, an enumeration, or a pointer to an object. A result is dropped.
    template <class Result, class Owner, class... Parameters>
    MethodInfo& Method(std::string_view name, Result (Owner::*method)(Parameters...)) {
        return detail::AddMethod(_info, name, {Parameter<std::remove_cvref_t<Parameters>>::Info()...},
                                 [method](void* instance, [[maybe_unused]] std::span<const Argument> arguments) {
                                     [&]<std::size_t... I>(std::index_sequence<I...>) {
                                         (void)(static_cast<T*>(instance)->*method)(
                                             Parameter<std::remove_cvref_t<Parameters>>::From(arguments, I)...);
                                     }(std::index_sequence_for<Parameters...>());
                                 });
    }

    /// Content must put that component on the same node.
    template <class Companion>
    void Requires() {
        _info.Companions.push_back(&TypeOf<Companion>);
    }

    /// Hooks of a lower order run before those of a higher one. The default is 0.
    void Order(int order) { _info.Order = order; }

    /// A content file with this ending (".svg") is an asset of this type; see `Asset::Data`.
    void ImportsFiles(std::string_view extension) { _info.FileExtension = extension; }

private:
    /// Storage that is never read: it only gives members an address.
    static const T* Sample() {
        alignas(T) static char storage[sizeof(T)];
        return reinterpret_cast<const T*>(storage);
    }
    static std::ptrdiff_t OffsetOf(const void* part) {
        return static_cast<const char*>(part) - reinterpret_cast<const char*>(Sample());
    }

    TypeInfo& _info;
};

namespace detail {

template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

template <class T>
TypeInfo& BuildType() {
    TypeInfo& info = NewType(TypeName<T>(), typeid(T));
    if constexpr (std::is_default_constructible_v<T>) {
        info.Create = []() -> void* { return new T(); };
        info.Destroy = [](void* instance) { delete static_cast<T*>(instance); };
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        info.AsObject = [](void* instance) -> Object* { return static_cast<T*>(instance); };
    }
    if constexpr (requires { T::LoadedByName(); }) info.LoadedByName = T::LoadedByName();
    Type<T> type(info);
    using Described = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
    if constexpr (std::is_same_v<Described, T>) {
        T::Describe(type);
    } else {
        type.template Base<Described>();
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = detail::BuildType<T>();
    return info;
}

}  // namespace engine
