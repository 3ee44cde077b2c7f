#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/core/Object.h"

namespace engine {

/// The part of a `Ref` that does not depend on its type.
class RefBase {
public:
    /// Never set, as opposed to dead.
    bool IsEmpty() const { return _id.Serial == 0; }
    ObjectId Id() const { return _id; }

    /// Points at the same part of another object of the same class. For copying trees.
    void Redirect(Object& twin);

protected:
    [[noreturn]] void ThrowUnusable() const;

    void* _target = nullptr;
    ObjectId _id;
};

/// A weak handle: it reads as null once its target is destroyed, and dereferencing it then throws.
///
/// Store a `Ref`; pass `T&`, or `T*` where there may be none. It converts to and from both. `T` may be incomplete,
/// or an interface that an `Object` implements. Two refs compare and hash by identity, so a dead one is still a
/// map key, and they order by the age of their targets, never by address.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <std::derived_from<T> U>
    Ref(U& target) {
        Assign(&target);
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) {
        _target = const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.Get()));
        _id = other.Id();
    }

    T* Get() const { return _id.IsAlive() ? static_cast<T*>(_target) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive()) ThrowUnusable();
        return *static_cast<T*>(_target);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id.Serial == other.Id().Serial;
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }
    std::strong_ordering operator<=>(const Ref& other) const { return _id.Serial <=> other._id.Serial; }

private:
    void Assign(T* target) {
        if (!target) return;
        _target = const_cast<std::remove_const_t<T>*>(target);
        if constexpr (std::derived_from<T, Object>) {
            _id = target->Object::Id();
        } else {
            _id = dynamic_cast<const Object&>(*target).Id();
        }
    }
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.Id().Serial; }
};
