#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/PointerEvent.h"

namespace engine {

/// Moves its content under a finger, lets it glide on, and springs it back at the ends. It runs on real time.
/// It takes only the drags along its own axes. A `RectClip` beside it hides what has scrolled out.
class ScrollView final : public RectComponent, public IDragHandler, public ITouchTarget {
public:
    static void Describe(Type<ScrollView>& type);

    RectTransform& Content() const { return *_content; }
    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }
    bool IsDragging() const { return _pointer.has_value(); }

    /// 0 shows the content's left or bottom end, 1 its right or top end. Past an end it lies outside that range.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Setting a position stops the glide on that axis.
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    /// Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    /// While it is off, the content stays where a finger or the caller leaves it.
    void SetGliding(bool glides) { _glides = glides; }

    /// Raised with the normalised position, once in each frame in which the content has moved.
    Event<Vec2> ValueChanged;
    Event<> DragBegan, DragEnded;

private:
    void OnDisable() override;
    void OnAfterFrame() override;
    bool CatchesTouchAt(Vec2 localPoint) const override;
    bool AcceptsDrag(Vec2 movement) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The lowest and highest anchored position of the content that leaves no gap.
    std::pair<float, float> Range(int axis) const;
    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    void SetNormalized(int axis, float position);
    /// Takes in the content's movement since the last measure.
    void MeasureVelocity(float delta);
    void Glide(float delta);

    Ref<RectTransform> _content;
    bool _horizontal = false, _vertical = true;
    /// Whether it can be pulled past its ends.
    bool _elastic = true;

    bool _glides = true;
    std::optional<int> _pointer;
    Vec2 _fingerStart, _contentStart, _velocity, _measuredPosition, _reportedPosition;
};

}  // namespace engine
