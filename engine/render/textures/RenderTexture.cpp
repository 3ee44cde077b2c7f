/*
 * Makes the device's texture when it is first needed, and again after a release or once it is no
 * longer live.
 */
#include "engine/render/textures/RenderTexture.h"

#include "engine/render/Graphics.h"
#include "engine/render/device/GpuTexture.h"

namespace engine {

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Base<Texture>();
    type.Field("antialiased", &RenderTexture::Antialiased);
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

void RenderTexture::Release() {
    _gpu.reset();
}

Bitmap RenderTexture::Read() const {
    return Graphics::HasDevice() ? Gpu().Read() : Bitmap(_width, _height);
}

// The reference lasts only until Release or the next remake.
GpuTexture& RenderTexture::Gpu() const {
    if (!_gpu || !_gpu->IsLive()) {
        _gpu = std::make_unique<GpuTexture>(_width, _height);
        _gpu->MakeTarget();
    }
    return *_gpu;
}

}  // namespace engine
