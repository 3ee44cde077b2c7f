#pragma once

#include "engine/render/device/Painter.h"

namespace engine {

/// Smooths the edges of what is drawn between `Begin` and `End`, for targets of one size.
class EdgeSmoother {
public:
    /// Without multisampling the finished picture is filtered, which costs a software rasteriser far less.
    EdgeSmoother(int width, int height, bool multisamples);
    ~EdgeSmoother();

    bool Fits(const RenderTexture& target, bool multisamples) const;
    void Begin(Painter& painter, const RenderTexture& target);
    /// Leaves the target set, with the picture, its depth and its stencil.
    void End(Painter& painter, const RenderTexture& target);

private:
    /// Only its size is used when multisampling.
    RenderTexture _rough;
    bool _multisamples;
    unsigned _framebuffer = 0;
    std::array<unsigned, 2> _samples{};
};

}  // namespace engine
