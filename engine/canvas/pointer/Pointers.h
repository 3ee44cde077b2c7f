#pragma once

#include "engine/canvas/pointer/PointerEvent.h"

namespace engine {

/// Turns the frame's touches into pointer events.
class Pointers {
public:
    /// How far a finger moves, in pixels, before it drags.
    static float DragThreshold();

    /// The topmost node that catches a touch at that point of the screen, if any.
    static Node* HitTest(Vec2 screenPoint);

    /// For the frame loop.
    static void Dispatch();
};

}  // namespace engine
