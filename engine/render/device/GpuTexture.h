#pragma once

#include "engine/render/device/GpuResource.h"
#include "engine/render/textures/Texture.h"

namespace engine {

/// The device's side of a texture, and for a render texture its framebuffer.
struct GpuTexture : GpuResource {
    GpuTexture(int width, int height);
    ~GpuTexture();

    void Upload(const Bitmap& pixels, int firstRow, int rowCount);
    void Bind(int unit, TextureFilter filter, TextureWrap wrap);

    /// Gives it a framebuffer, cleared.
    void MakeTarget();
    /// The buffer of depth and stencil, which is made and attached at first need.
    unsigned Depth();
    Bitmap Read() const;

    const int Width, Height;
    unsigned Name = 0, Framebuffer = 0;

private:
    unsigned _depth = 0;
    bool _hasMipmaps = false;
    std::optional<std::pair<TextureFilter, TextureWrap>> _sampling;
};

}  // namespace engine
