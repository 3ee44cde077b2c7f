#pragma once

#include <array>

#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// A node's rectangle, held between two anchors in the nearest rectangle above it. A new one fills that rectangle.
///
/// It keeps the node's local x and y at the pivot. Moving the node itself is allowed too: the anchored position
/// follows. Re-parenting without keeping the world position keeps the anchored position.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// Fractions of the parent's rectangle, from its bottom left.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    /// The fraction of this rectangle at which the node stands, and about which it turns and scales.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// The pivot's distance from the matching point between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The bottom-left corner's distance from the lower anchor, and the top-right corner's from the upper one.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + _sizeDelta * (1.0f - _pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent's rectangle exactly.
    void Stretch();

    Vec2 Size() const { return LocalRect().Size(); }
    /// Keeps the anchors. Axis 0 is x, axis 1 is y.
    void SetSize(Vec2 size);
    void SetSize(int axis, float size);
    /// Puts the lower edge at `start` in the parent's space; keeps the anchors.
    void SetSpan(int axis, float start, float size);
    bool Stretches(int axis) const { return _anchorMin[axis] != _anchorMax[axis]; }

    /// In the node's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;
    /// Where a point of the screen meets the node's plane, in the node's space. No camera means an overlay canvas.
    Vec2 ScreenToLocal(Vec2 screenPoint, const Camera* camera) const;

    /// The nearest rectangle above this one, if any.
    RectTransform* ParentRect() const;

    /// Brings the node's position, and those below it, up to date. The canvas does this every frame.
    void Refresh();
    /// The same, for one who already has the parent's `LocalRect`. Answers this one's.
    Rect RefreshWithin(const Rect& parent);

private:
    void OnCreate() override { Refresh(); }
    void OnFieldsAnimated() override { Refresh(); }

    Rect ParentArea() const;
    Rect RectWithin(const Rect& parent) const;
    Vec2 Origin(const Rect& parent) const;
    bool WasMoved() const { return Vec2(GetNode().LocalPosition()) != _placedAt; }
    void AdoptMove();

    Vec2 _anchorMin{0}, _anchorMax{1}, _pivot{0.5f};
    Vec2 _anchoredPosition, _sizeDelta;
    /// Where this last put the node. Any other position means that somebody else has moved it.
    Vec2 _placedAt;
    /// What the children were last placed in.
    Rect _childrenArea{NaN, NaN, NaN, NaN};
};

/// A component that works on its node's rectangle.
class RectComponent : public Component {
public:
    /// A node without one gets one that fills its parent.
    RectTransform& Transform() const;

private:
    mutable Ref<RectTransform> _transform;
};

}  // namespace engine
