/*
 * Lines children up along a main axis and aligns them across it. Along the line, one pass adds up
 * fixed sizes and weights, and a second hands out the rest and places each child. Measuring and
 * arranging share OwnSize, which tells fixed children from those that stretch.
 */
#include "engine/canvas/layout/LinearLayout.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/SizeFitter.h"

namespace engine {

namespace {

/// None for a child that takes what the group gives it.
std::optional<float> OwnSize(const RectTransform& child, int axis) {
    // A fitter on this axis wins over the anchors, so a stretched child that has one keeps its
    // fitted size.
    if (const auto* fitter = child.GetComponent<SizeFitter>(); fitter && fitter->Fits(axis))
        return fitter->FittedSize(axis);
    return child.Stretches(axis) ? std::nullopt : std::optional(child.SizeDelta()[axis]);
}

float WeightOf(const RectTransform& child) {
    const auto* element = child.GetComponent<LayoutElement>();
    return element ? element->Weight : 1;
}

}  // namespace

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayout::_spacing);
    type.Field("countScale", &LinearLayout::_countScale);
}

float LinearLayout::ScaleOf(const RectTransform& child, int axis) const {
    return _countScale ? child.GetNode().LocalScale()[axis] : 1;
}

float LinearLayout::PreferredSize(int axis) const {
    float total = 0;
    int count = 0;
    for (const Node* node : GetNode().Children()) {
        const RectTransform* child = Member(*node);
        if (!child) continue;
        const std::optional<float> own = OwnSize(*child, axis);
        // A stretching child has no size of its own, so it is measured by what its content asks
        // for.
        const float size = (own ? *own : Layout::PreferredSize(*node, axis)) * ScaleOf(*child, axis);
        total = axis == MainAxis() ? total + size + (count++ > 0 ? _spacing : 0) : std::max(total, size);
    }
    return total + _padding.Total()[axis];
}

void LinearLayout::Arrange(int axis) {
    const Rect area = _padding.Inside(Transform().LocalRect());
    axis == MainAxis() ? ArrangeAlong(axis, area) : ArrangeAcross(axis, area);
}

void LinearLayout::ArrangeAlong(int axis, const Rect& area) {
    // Each child takes off one spacing, though there is one fewer gap than children; the extra
    // spacing evens that out. In a length of 300 with spacing 10, a child of 100 and two that
    // stretch leave 310 - 110 - 10 - 10 = 180.
    float spare = area.Size()[axis] + _spacing, weights = 0;
    for (const Node* node : GetNode().Children()) {
        const RectTransform* child = Member(*node);
        if (!child) continue;
        const std::optional<float> own = OwnSize(*child, axis);
        spare -= own.value_or(0) * ScaleOf(*child, axis) + _spacing;
        if (!own) weights += WeightOf(*child);
    }

    // The cursor counts from the left, or from the top.
    const float gather = axis == 0 ? AnchorPoint(_align).x : 1 - AnchorPoint(_align).y;
    // Stretching children use up the spare length, so alignment matters only when there are none.
    float cursor = weights > 0 ? 0 : spare * gather;
    for (const Node* node : GetNode().Children()) {
        RectTransform* child = Member(*node);
        if (!child) continue;
        const std::optional<float> own = OwnSize(*child, axis);
        // Weights of 1 and 2 split 180 into 60 and 120. When the fixed children overflow, the
        // share is 0 and not negative.
        const float size = own ? *own : std::max(spare, 0.0f) * WeightOf(*child) / weights;
        const float taken = size * ScaleOf(*child, axis);
        const float start = axis == 0 ? area.x + cursor : area.Max().y - cursor - taken;
        // It is scaled about its pivot.
        child->SetSpan(axis, start + (taken - size) * child->Pivot()[axis], size);
        cursor += taken + _spacing;
    }
}

void LinearLayout::ArrangeAcross(int axis, const Rect& area) {
    const float breadth = area.Size()[axis];
    for (const Node* node : GetNode().Children()) {
        RectTransform* child = Member(*node);
        if (!child) continue;
        const float size = OwnSize(*child, axis).value_or(breadth);
        // A child broader than the line overhangs by its alignment: 140 in 100, centred, starts at
        // -20.
        child->SetSpan(axis, area.Min()[axis] + (breadth - size) * AnchorPoint(_align)[axis], size);
    }
}

}  // namespace engine
