#pragma once

#include "engine/render/device/Painter.h"

namespace engine {

class Camera;
class Light;

/// The depth of the shadow casters as the sun sees them, over the ground that a camera sees.
class ShadowMap {
public:
    /// The side that keeps shadows about as sharp as the rest of a picture of that width.
    static int ResolutionFor(int pictureWidth);

    explicit ShadowMap(int resolution);
    ~ShadowMap();

    int Resolution() const { return _resolution; }

    /// Leaves the map bound for the draws that follow, and answers the matrix from the world into it.
    Mat4 Draw(Painter& painter, const Camera& camera, const Light& sun, FrameUniforms frame);

private:
    int _resolution;
    unsigned _texture = 0, _framebuffer = 0;
    DrawList _list;
    Batcher _batcher;
};

}  // namespace engine
