#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger, in the pixels of `Screen`.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    /// Since the last frame.
    Vec2 Delta;
};

/// The fingers on the screen. Each is seen to begin in one frame and to end in a later one, however short the touch.
class Input {
public:
    /// This frame's touches in the order they began, those that have just ended included.
    static std::span<const Touch> Touches();

    /// For the host, between frames. Moving or releasing a finger that is not down does nothing.
    static void Press(int fingerId, Vec2 position);
    static void Move(int fingerId, Vec2 position);
    static void Release(int fingerId, Vec2 position);
    /// Lifts every finger without a click, as when the focus is lost.
    static void CancelAll();

    /// For the frame loop.
    static void BeginFrame();
};

}  // namespace engine
