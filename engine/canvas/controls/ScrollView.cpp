/*
 * Places its content under the finger, measures how fast it goes, and glides or springs it on
 * after the release. The drag handlers set the position straight from the finger, while
 * OnAfterFrame measures or glides once a frame and then reports a move. _velocity carries the
 * speed from the drag into the glide, and _measuredPosition marks where the last measure ended.
 * Dragging, gliding and the normalised position all take their limits from Range.
 */
#include "engine/canvas/controls/ScrollView.h"

namespace engine {

namespace {

/// The part of its speed that a glide keeps after a second.
constexpr float Friction = 0.1f;
constexpr float SpringSeconds = 0.09f;
/// Units a second, and units.
constexpr float RestSpeed = 8, RestDistance = 0.1f;
/// How quickly the measured speed follows the finger, for each second.
constexpr float SpeedResponse = 20;

/// Gives ever less, and never more than the size of the view.
float Resist(float pull, float viewSize) {
    // A small pull moves the content by about half, a large one ever less: in a view of 400, a
    // pull of 400 gives 133 and one of 4000 gives 333.
    constexpr float Give = 0.5f;
    return viewSize > 0 ? pull * Give * viewSize / (std::abs(pull) * Give + viewSize) : 0;
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::_content).Required();
    type.Field("horizontal", &ScrollView::_horizontal);
    type.Field("vertical", &ScrollView::_vertical);
    type.Field("elastic", &ScrollView::_elastic);
}

std::pair<float, float> ScrollView::Range(int axis) const {
    const Rect view = _content->ParentRect()->LocalRect(), content = _content->LocalRect();
    // The point in the view from which the anchored position counts. Taking it off turns the edge
    // distances below into anchored positions.
    const float origin =
        view.Min()[axis] +
        view.Size()[axis] * LerpUnclamped(_content->AnchorMin(), _content->AnchorMax(), _content->Pivot()[axis])[axis];
    // With pivot and anchors at the left, a view of 400 and content of 1000 give 0 at the start
    // and -600 at the end, so the range is -600 to 0.
    const float atStart = view.Min()[axis] - content.Min()[axis] - origin;
    const float atEnd = view.Max()[axis] - content.Max()[axis] - origin;
    if (atEnd <= atStart) return {atEnd, atStart};
    // Content that is smaller than the view rests at its left, or its top.
    const float rest = axis == 0 ? atStart : atEnd;
    return {rest, rest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 position = _content->AnchoredPosition();
    Vec2 normalized;
    for (const int axis : {0, 1}) {
        const auto [low, high] = Range(axis);
        const bool showsFarEnd = axis == 0 ? position.x < low : position.y <= low;
        // The highest position shows the left or bottom end, hence the turned direction: in a
        // range of -600 to 0, -150 gives 0.25. Without room to scroll there is nothing to divide
        // by, and resting content reads 0 for left or 1 for top.
        normalized[axis] = high > low ? (high - position[axis]) / (high - low) : showsFarEnd ? 1 : 0;
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const int axis : {0, 1}) {
        if (Scrolls(axis)) SetNormalized(axis, position[axis]);
    }
}

void ScrollView::SetNormalized(int axis, float normalized) {
    const auto [low, high] = Range(axis);
    Vec2 position = _content->AnchoredPosition();
    position[axis] = LerpUnclamped(high, low, normalized);
    _content->SetAnchoredPosition(position);
    _velocity[axis] = 0;
    // Keeps the next measure from taking this jump for a movement of the finger.
    _measuredPosition[axis] = position[axis];
}

void ScrollView::OnDisable() {
    _pointer.reset();
    _velocity = {};
}

bool ScrollView::CatchesTouchAt(Vec2 localPoint) const {
    return (_horizontal || _vertical) && Transform().LocalRect().Contains(localPoint);
}

bool ScrollView::AcceptsDrag(Vec2 movement) const {
    // The longer part of the movement picks the axis, and a tie counts as vertical.
    return Scrolls(std::abs(movement.x) > std::abs(movement.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first finger keeps the content; others are ignored until it lets go.
    if (_pointer) return;
    _pointer = event.PointerId;
    // Starts from where the finger was before this event, so the movement that began the drag
    // still counts.
    _fingerStart = Transform().ScreenToLocal(event.Position - event.Delta, event.PressCamera);
    _contentStart = _measuredPosition = _content->AnchoredPosition();
    _velocity = {};
    DragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_pointer != event.PointerId) return;
    // Worked out from the start of the drag, not added up step by step, so the content meets the
    // finger again after a pull past the end.
    const Vec2 wanted = _contentStart + Transform().ScreenToLocal(event.Position, event.PressCamera) - _fingerStart;
    Vec2 position = _content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const auto [low, high] = Range(axis);
        position[axis] = Clamp(wanted[axis], low, high);
        // In a view of 400 whose upper limit is 0, a finger that asks for 100 gets about 44.
        if (_elastic) position[axis] += Resist(wanted[axis] - position[axis], Transform().Size()[axis]);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_pointer != event.PointerId) return;
    // On a slow frame, a flick can begin and end between two measures.
    const float delta = Time::RealDelta();
    // Content that has not moved since the last measure is left out, as a further measure would
    // only pull the release speed towards zero.
    if (delta > 0 && _content->AnchoredPosition() != _measuredPosition) MeasureVelocity(delta);
    // Cleared before the event, so listeners find IsDragging false and the release speed still in
    // Velocity.
    _pointer.reset();
    DragEnded.Raise();
}

void ScrollView::OnAfterFrame() {
    const float delta = Time::RealDelta();
    // A measure divides by this time.
    if (delta <= 0) return;
    if (_pointer) {
        MeasureVelocity(delta);
    } else if (_glides) {
        Glide(delta);
    }
    _measuredPosition = _content->AnchoredPosition();
    if (_measuredPosition != _reportedPosition) {
        ValueChanged.Raise(NormalizedPosition());
        // Read again, so a move that a listener makes during the event does not raise another one
        // in the next frame.
        _reportedPosition = _content->AnchoredPosition();
    }
}

void ScrollView::MeasureVelocity(float delta) {
    const Vec2 position = _content->AnchoredPosition();
    // A long frame takes the latest speed as it is, and never overshoots it.
    _velocity = Lerp(_velocity, (position - _measuredPosition) / delta, std::min(delta * SpeedResponse, 1.0f));
    _measuredPosition = position;
}

void ScrollView::Glide(float delta) {
    Vec2 position = _content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const auto [low, high] = Range(axis);
        float &at = position[axis], &speed = _velocity[axis];
        const float end = Clamp(at, low, high);
        // Clamp hands back a position within the limits unchanged, so equality means that it is
        // inside.
        if (at == end) {
            // The power makes the slowdown independent of the frame rate: 1000 units a second
            // become 100 after one second, however many frames that took.
            speed = std::abs(speed) < RestSpeed ? 0 : speed * std::pow(Friction, delta);
            at += speed * delta;
            if (!_elastic) at = Clamp(at, low, high);
        } else if (_elastic && std::abs(at - end) > RestDistance) {
            // Takes over the glide's speed, so content that runs past an end swings out and back
            // without a jolt.
            at = SmoothDamp(at, end, speed, SpringSeconds, Infinity, delta);
        } else {
            // Also brings content without elasticity back at once when its limits have moved.
            at = end;
            speed = 0;
        }
    }
    _content->SetAnchoredPosition(position);
}

}  // namespace engine
