#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The components that one system visits each frame, in the order they joined.
/// A visit may add, remove or destroy any of them; one that joins during the walk is visited in the same walk.
template <class T>
class UpdateList {
public:
    void Add(T& component) {
        if (!Contains(component)) _members.emplace_back(component);
    }
    void Remove(const T& component) {
        if (const auto place = Find(component); place != _members.end()) *place = nullptr;
    }
    bool Contains(const T& component) { return Find(component) != _members.end(); }

    /// An exception is logged with `what`, and ends that visit only.
    template <class Visit>
    void ForEach(const char* what, Visit visit) {
        for (std::size_t i = 0; i < _members.size(); ++i) {
            if (T* member = _members[i]) member->Guard(what, [&] { visit(*member); });
        }
        std::erase(_members, nullptr);
    }

private:
    auto Find(const T& component) {
        const std::uint32_t serial = component.Id().Serial;
        return std::ranges::find_if(_members, [serial](const Ref<T>& member) { return member.Id().Serial == serial; });
    }

    std::vector<Ref<T>> _members;
};

}  // namespace engine
