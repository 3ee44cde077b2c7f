#pragma once

#include <functional>
#include <ranges>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

/// List views, input blockers and the full-screen stretch.
namespace toolkit::UIUtils {

using References = std::vector<engine::Ref<engine::Object>>;

/// Marks a row of a list view, and carries the chosen objects of the template into it.
class UIUtilsItem : public engine::Component {
public:
    static void Describe(engine::Type<UIUtilsItem>& type);

    References Objects;
};

namespace detail {

void RefreshRows(engine::Node& row, int count, const std::function<void(const References&, int)>& fill,
                 bool destroyInstancesOnly, References references);

template <class T>
T& Counterpart(const References& references, std::size_t index) {
    return dynamic_cast<T&>(*references[index]);
}

template <class T>
concept Part = std::derived_from<T, engine::Object>;

/// Stands for a refresher that was not given.
struct FillNothing {
    void operator()(const auto&...) const {}
};

}  // namespace detail

/// Replaces the siblings of the template `row` by one fresh copy of it for each item. The old rows go at the end of the
/// frame; with `destroyInstancesOnly`, those placed by hand stay. Each copy is filled, then activated.
///
/// The refresher gets the copy's counterparts of `templateReferences`, the item and its index.
template <std::ranges::range List, class Refresher>
void RefreshList(engine::Node& row, const List& dataList, Refresher refresher, bool destroyInstancesOnly,
                 References templateReferences) {
    // A copy, since a refresher may change the caller's list.
    std::vector<std::ranges::range_value_t<List>> items(std::ranges::begin(dataList), std::ranges::end(dataList));
    detail::RefreshRows(
        row, static_cast<int>(items.size()),
        [&](const References& objects, int index) {
            refresher(objects, items[static_cast<std::size_t>(index)], index);
        },
        destroyInstancesOnly, std::move(templateReferences));
}

/// `refresher(T& counterpart, int index)`
template <detail::Part T, class Refresher = detail::FillNothing>
void RefreshList(engine::Node& row, int count, T& templateObject, Refresher refresher = {},
                 bool destroyInstancesOnly = false) {
    detail::RefreshRows(
        row, count, [&](const References& objects, int index) { refresher(detail::Counterpart<T>(objects, 0), index); },
        destroyInstancesOnly, {templateObject});
}

/// `refresher(T& counterpart, item, int index)`
template <std::ranges::range List, detail::Part T, class Refresher = detail::FillNothing>
    requires(!detail::Part<Refresher>)
void RefreshList(engine::Node& row, const List& dataList, T& templateObject, Refresher refresher = {},
                 bool destroyInstancesOnly = false) {
    const auto fill = [&](const References& objects, auto&& item, int index) {
        refresher(detail::Counterpart<T>(objects, 0), item, index);
    };
    RefreshList(row, dataList, fill, destroyInstancesOnly, References{templateObject});
}

/// `refresher(T1&, T2&, item, int index)`
template <std::ranges::range List, detail::Part T1, detail::Part T2, class Refresher = detail::FillNothing>
    requires(!detail::Part<Refresher>)
void RefreshList(engine::Node& row, const List& dataList, T1& templateObject1, T2& templateObject2,
                 Refresher refresher = {}, bool destroyInstancesOnly = false) {
    const auto fill = [&](const References& objects, auto&& item, int index) {
        refresher(detail::Counterpart<T1>(objects, 0), detail::Counterpart<T2>(objects, 1), item, index);
    };
    RefreshList(row, dataList, fill, destroyInstancesOnly, References{templateObject1, templateObject2});
}

/// `refresher(T1&, T2&, T3&, item, int index)`
template <std::ranges::range List, detail::Part T1, detail::Part T2, detail::Part T3,
          class Refresher = detail::FillNothing>
void RefreshList(engine::Node& row, const List& dataList, T1& templateObject1, T2& templateObject2, T3& templateObject3,
                 Refresher refresher = {}, bool destroyInstancesOnly = false) {
    const auto fill = [&](const References& objects, auto&& item, int index) {
        refresher(detail::Counterpart<T1>(objects, 0), detail::Counterpart<T2>(objects, 1),
                  detail::Counterpart<T3>(objects, 2), item, index);
    };
    RefreshList(row, dataList, fill, destroyInstancesOnly,
                References{templateObject1, templateObject2, templateObject3});
}

/// At once, from the last to the first, so that a layout never counts both the old children and the new.
void DestroyChildren(engine::Node& parent);

/// A clear layer over the whole root canvas of `target` that swallows every touch. The caller destroys it.
engine::Node& CreateBlocker(const engine::Component& target);
/// The same with a button over all of it, whose click destroys the blocker.
engine::Node& CreateBlocker(const engine::Component& target, engine::Button*& button);

/// Moves the rectangle's edges onto those of its root canvas, whatever its anchors.
void StretchOverRootCanvas(engine::RectTransform& rect);

}  // namespace toolkit::UIUtils
