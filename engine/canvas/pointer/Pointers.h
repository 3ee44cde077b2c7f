#pragma once

#include <optional>

#include "engine/canvas/pointer/PointerEvent.h"

namespace engine {

/// Turns the frame's touches into pointer events.
class Pointers {
public:
    /// How far a finger moves, in pixels, before it drags.
    static float DragThreshold();

    /// The topmost node that catches a touch at that point of the screen, if any.
    static Node* HitTest(Vec2 screenPoint);
    /// Where that point meets the node's plane, in the node's space. None when the node is flat or seen edge on.
    static std::optional<Vec2> PointOn(const Node& node, Vec2 screenPoint, const Camera* camera);

    /// For the frame loop.
    static void Dispatch();
};

}  // namespace engine
