/*
 * Turns the touches of each frame into press, click and drag events. A touch that lands on a
 * target adds a finger, which remembers the nodes that hear of it; later touches with the same id
 * move that finger and finally lift and remove it. Hit testing picks the touched node, and
 * FindHandler climbs from there to the nearest node that listens.
 */
#include "engine/canvas/pointer/Pointers.h"

#include <ranges>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasStack.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

/// In widths of the screen.
constexpr float DragDistance = 0.015f;

/// A finger that is down, and the nodes that hear of it.
struct Finger {
    PointerEvent Event;
    Ref<Node> Press, Click, Drag;
};

std::vector<Finger> fingers;

template <class Handler>
Handler* Listening(Component* component) {
    return !component->IsDestroyed() && component->IsActiveAndEnabled() ? As<Handler>(component) : nullptr;
}

// Gives the node and not the component, since Send delivers to every listening component on it. A
// handler that fails the test does not end the climb.
template <class Handler, class Test = bool (*)(const Handler&)>
Node* FindHandler(Node* node, Test accepts = [](const Handler&) { return true; }) {
    for (; node; node = node->Parent()) {
        for (Component* component : node->Components()) {
            if (const Handler* handler = Listening<Handler>(component); handler && accepts(*handler)) return node;
        }
    }
    return nullptr;
}

template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // By index, since a handler may add or remove components.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i];
        if (Handler* handler = Listening<Handler>(component))
            component->Guard("pointer event", [&] { (handler->*method)(event); });
    }
}

Node* HitAmong(bool overlays, Vec2 screenPoint) {
    // The stack is kept between calls and must be emptied before each use.
    static CanvasStack stack(CanvasStack::Purpose::Touching);
    stack.Clear();
    for (const Canvas* canvas : Canvas::Enabled()) {
        if (!canvas->IsRoot() || (canvas->Mode() == CanvasMode::Overlay) != overlays) continue;
        if (overlays || canvas->EventCamera()) stack.Add(*canvas);
    }
    // The sorted entries are tried from last to first, and the first that catches the point inside
    // its clip wins.
    for (const CanvasStack::Entry& entry : stack.Sorted() | std::views::reverse) {
        Node& node = entry.Item->GetNode();
        const std::optional<Vec2> point = Pointers::PointOn(node, screenPoint, entry.State.Root->EventCamera());
        if (!point || !As<ITouchTarget>(entry.Item)->CatchesTouchAt(*point)) continue;
        if (stack.IsInsideClip(entry.State.Clip, node.TransformPoint(Vec3(*point, 0)))) return &node;
    }
    return nullptr;
}

void Press(const Touch& touch) {
    // Shades and pages reach beyond the picture, where nobody sees them.
    if (glm::clamp(touch.Position, Vec2(), Screen::Size()) != touch.Position) return;
    Node* hit = Pointers::HitTest(touch.Position);
    // A touch that hits nothing adds no finger, so Dispatch ignores the rest of it, even if it
    // slides onto a target.
    if (!hit) return;
    const Finger& finger =
        fingers.emplace_back(Finger{.Event = {.PointerId = touch.FingerId,
                                              .Position = touch.Position,
                                              .PressPosition = touch.Position,
                                              .Pressed = hit,
                                              .PressCamera = hit->GetComponentInParent<Canvas>()->EventCamera()},
                                    .Press = FindHandler<IPressHandler>(hit),
                                    .Click = FindHandler<IClickHandler>(hit)});
    Send(finger.Press, &IPressHandler::OnPointerDown, finger.Event);
}

void Move(Finger& finger) {
    PointerEvent& event = finger.Event;
    if (!event.IsDragging) {
        const Vec2 movement = event.Position - event.PressPosition;
        // Measured from where the finger came down, so slow movement adds up over the frames.
        if (Length(movement) < Pointers::DragThreshold()) return;
        finger.Drag =
            FindHandler<IDragHandler>(event.Pressed, [&](const IDragHandler& h) { return h.AcceptsDrag(movement); });
        // If every handler refuses, the finger stays undecided and they are asked again when it
        // next moves.
        if (!finger.Drag) return;
        event.IsDragging = true;
        // Another node has taken the finger over, so the pressed one hears its release now.
        // Clearing Press keeps Lift from sending that a second time; if both are the same node,
        // the release waits for Lift.
        if (finger.Press != finger.Drag) Send(std::exchange(finger.Press, nullptr), &IPressHandler::OnPointerUp, event);
        Send(finger.Drag, &IDragHandler::OnBeginDrag, event);
    }
    Send(finger.Drag, &IDragHandler::OnDrag, event);
}

void Lift(const Finger& finger, bool canClick) {
    const PointerEvent& event = finger.Event;
    // Settled before any event is sent, since a handler may change what lies under the finger.
    // Handler nodes are compared, not hit nodes, so a finger may slide between two graphics of one
    // button and still click.
    const bool clicks =
        canClick && !event.IsDragging && finger.Click == FindHandler<IClickHandler>(Pointers::HitTest(event.Position));
    Send(finger.Press, &IPressHandler::OnPointerUp, event);
    if (clicks) Send(finger.Click, &IClickHandler::OnPointerClick, event);
    Send(finger.Drag, &IDragHandler::OnEndDrag, event);
}

}  // namespace

float Pointers::DragThreshold() {
    // On a screen 1000 pixels wide this is 15 pixels.
    return DragDistance * static_cast<float>(Screen::Width());
}

Node* Pointers::HitTest(Vec2 screenPoint) {
    // Overlay canvases come first; the others are tried only if no overlay is hit.
    Node* hit = HitAmong(true, screenPoint);
    return hit ? hit : HitAmong(false, screenPoint);
}

std::optional<Vec2> Pointers::PointOn(const Node& node, Vec2 screenPoint, const Camera* camera) {
    // Without a camera, screen pixels serve directly as world coordinates.
    const Camera::SightLine sight =
        camera ? camera->ScreenPointToRay(screenPoint) : Camera::SightLine{Vec3(screenPoint, 0), Forward};
    // Only the node's x and y axes take part, so its z may be scaled to nothing.
    const Mat4& world = node.WorldMatrix();
    // Solves offset = x * X + y * Y along the line of sight by Cramer's rule; the cross products
    // with the direction cancel the unknown distance. For an unscaled, unturned node at (10, 20)
    // and a sight along z through (15, 22), the result is (5, 2).
    const Vec3 acrossX = Cross(Vec3(world[1]), sight.Direction), acrossY = Cross(sight.Direction, Vec3(world[0]));
    const Vec3 offset = sight.Origin - Vec3(world[3]);
    const float volume = Dot(Vec3(world[0]), acrossX);
    // Zero when the plane is seen edge-on or an axis is scaled to nothing, so there is no single
    // point.
    if (volume == 0) return std::nullopt;
    return Vec2(Dot(offset, acrossX), Dot(offset, acrossY)) / volume;
}

void Pointers::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        const auto finger =
            std::ranges::find(fingers, touch.FingerId, [](const Finger& f) { return f.Event.PointerId; });
        if (finger == fingers.end()) continue;
        finger->Event.Position = touch.Position;
        finger->Event.Delta = touch.Delta;
        // Runs before Lift, so that a last movement past the threshold can still become a drag and
        // rule out the click.
        if (touch.Delta != Vec2()) Move(*finger);
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
            // A cancelled touch still ends its press and drag, but does not click.
            Lift(*finger, touch.Phase == TouchPhase::Ended);
            fingers.erase(finger);
        }
    }
}

}  // namespace engine
