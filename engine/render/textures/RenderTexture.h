#pragma once

#include "engine/render/textures/Texture.h"

namespace engine {

/// A texture that cameras and blits draw into, with depth and stencil.
/// Content: `{"type": "RenderTexture", "width": 1024, "height": 1024}`.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    RenderTexture() = default;
    RenderTexture(int width, int height);

    /// Frees the device's memory; it is made again, clear, when next used.
    void Release();
    /// What was drawn. All clear with no display.
    Bitmap Read() const;

    /// Whether a camera that draws into it smooths edges.
    bool Antialiased = true;

    GpuTexture& Gpu() const override;
};

}  // namespace engine
