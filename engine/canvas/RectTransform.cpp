/*
 * Turns anchors, pivot, anchored position and size delta into a node's local position and
 * rectangle. Setters change the stored values and then refresh, which places the node and goes
 * down to the children only if this rectangle changed. The last position written is remembered, so
 * a node moved by other code is noticed and its anchored position follows. Changes to anchors or
 * pivot must therefore adopt such a move first.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/pointer/Pointers.h"

namespace engine {

namespace {

/// A node without a rectangle hands on the one above it.
void RefreshChildren(const Node& node, const Rect& area) {
    for (const Node* child : node.Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) {
            rect->RefreshWithin(area);
        } else {
            RefreshChildren(*child, area);
        }
    }
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::_anchorMin);
    type.Field("anchorMax", &RectTransform::_anchorMax);
    type.Field("pivot", &RectTransform::_pivot);
    type.Field("anchoredPosition", &RectTransform::_anchoredPosition);
    type.Field("sizeDelta", &RectTransform::_sizeDelta);
    // Not for content: it travels with copies, so that one that was placed in the world knows that it was moved.
    type.Field("placedAt", &RectTransform::_placedAt);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // A pending move has to be converted with the old anchors; after the change, the same position
    // would give a different anchored position.
    AdoptMove();
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    AdoptMove();
    _pivot = pivot;
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
    // Answers for a moved node without storing anything; the next refresh adopts the move.
    return WasMoved() ? Vec2(GetNode().LocalPosition()) - Origin(ParentArea()) : _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Marks the current position as our own. Otherwise Refresh would take an earlier outside move
    // for the newer one and overwrite the position given here.
    _placedAt = GetNode().LocalPosition();
    _anchoredPosition = position;
    Refresh();
}

// Needs no adoption first, since the size plays no part in Origin.
void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // With a pivot of 0.5, offsets of 10 and -30 give a size delta of -40 and an anchored position
    // of 10 - 20 = -10. The size delta is set first because the refresh in this call uses both.
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::Stretch() {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    SetOffsets({}, {});
}

void RectTransform::SetSize(Vec2 size) {
    // In a parent 400 wide, anchors at 0.25 and 0.75 lie 200 apart, so a width of 300 stores a
    // delta of 100.
    SetSizeDelta(size - ParentArea().Size() * (_anchorMax - _anchorMin));
}

void RectTransform::SetSize(int axis, float size) {
    const Rect parent = ParentArea();
    _sizeDelta[axis] = size - parent.Size()[axis] * (_anchorMax - _anchorMin)[axis];
    RefreshWithin(parent);
}

void RectTransform::SetSpan(int axis, float start, float size) {
    AdoptMove();
    const Rect parent = ParentArea();
    _sizeDelta[axis] = size - parent.Size()[axis] * (_anchorMax - _anchorMin)[axis];
    // The pivot lands at start + size * pivot. In a parent from -200 to 200, with both anchors at
    // 0, a start of -200, a size of 100 and a pivot of 0.5 put it at -150, which is 50 from the
    // anchor.
    _anchoredPosition[axis] = start + size * _pivot[axis] - Origin(parent)[axis];
    RefreshWithin(parent);
}

Rect RectTransform::LocalRect() const {
    // Where the anchors coincide the parent's size is multiplied by zero, so the climb through the
    // parents can be spared.
    return RectWithin(_anchorMin == _anchorMax ? Rect() : ParentArea());
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) {
        return GetNode().TransformPoint(Vec3(rect.NormalizedToPoint({x, y}), 0));
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec3 RectTransform::WorldCenter() const {
    return GetNode().TransformPoint(Vec3(LocalRect().Center(), 0));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    // Answers (0, 0), the pivot, when the point does not meet the plane.
    return Pointers::PointOn(GetNode(), screenPoint, camera).value_or(Vec2());
}

RectTransform* RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

void RectTransform::Refresh() {
    RefreshWithin(ParentArea());
}

Rect RectTransform::RefreshWithin(const Rect& parent) {
    Node& node = GetNode();
    const Vec3 position = node.LocalPosition();
    // An outside move wins over the stored anchored position. Otherwise the node is written to
    // only if its place really changes, and its z is kept.
    if (WasMoved()) {
        _placedAt = position;
        _anchoredPosition = _placedAt - Origin(parent);
    } else if (const Vec2 wanted = Origin(parent) + _anchoredPosition; wanted != _placedAt) {
        _placedAt = wanted;
        node.SetLocalPosition({wanted, position.z});
    }
    const Rect area = RectWithin(parent);
    // The remembered area starts as NaN, which equals nothing, so the first refresh always reaches
    // the children. Later ones stop here while the rectangle stays the same.
    if (area != _childrenArea) {
        _childrenArea = area;
        RefreshChildren(node, area);
    }
    return area;
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect();
}

// The pivot is the origin: a size of 200x100 with a pivot of (0.5, 0) spans x from -100 to 100 and
// y from 0 to 100.
Rect RectTransform::RectWithin(const Rect& parent) const {
    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Vec2 RectTransform::Origin(const Rect& parent) const {
    // The pivot also picks the point between the anchors. For a parent from -200 to 200 and
    // anchors at 0.25 and 0.75, a pivot of 0 gives -100 and one of 0.5 gives 0.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::AdoptMove() {
    if (WasMoved()) Refresh();
}

RectTransform& RectComponent::Transform() const {
    // Found on first use and then kept. Even this const call may add a component to the node.
    if (!_transform) _transform = GetNode().GetOrAddComponent<RectTransform>();
    return *_transform;
}

}  // namespace engine
