#pragma once

namespace engine {

/// Hands the canvases to the renderer: overlays after all cameras, the others to each camera that sees them.
class CanvasDrawing {
public:
    /// Only the first call does anything.
    static void Connect();
};

}  // namespace engine
