#pragma once

namespace engine {

/// The first draw of a sprite rasterises it, that of a model builds it, and that of a material compiles it. This moves
/// those stalls to a moment when the screen is covered.
class WarmUp {
public:
    /// The next frame draws, too small to see, all that has been loaded since the last time. Models and solid
    /// materials wait for a main camera, since they depend on its view. Nothing happens unless frames are drawn.
    static void Request();
};

}  // namespace engine
