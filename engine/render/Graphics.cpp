/*
 * Runs a frame over RenderScene and the current Device: it culls, draws if it can, and then sends
 * the visibility notices. Capture culls and draws at once, whatever DrawsEveryFrame says, and
 * sends no notices.
 */
#include "engine/render/Graphics.h"

#include "engine/render/RenderScene.h"
#include "engine/render/device/Device.h"

namespace engine {

Event<DrawList&>& Graphics::Collecting() {
    // The event is never deleted, so static objects can still use it while they are destroyed at
    // exit.
    static auto& event = *new Event<DrawList&>;
    return event;
}

Event<DrawList&>& Graphics::Overlay() {
    static auto& event = *new Event<DrawList&>;
    return event;
}

bool Graphics::HasDevice() {
    return Device::Current() != nullptr;
}

void Graphics::Blit(const Texture& source, RenderTexture& destination, const Material* material) {
    if (Device* device = Device::Current()) device->GetPainter().Blit(source, destination, material);
}

void Graphics::RunFrame() {
    RenderScene& scene = RenderScene::Get();
    const bool draws = HasDevice() && DrawsEveryFrame;
    // Culling also runs when nothing is drawn, since the notices are still sent.
    scene.Cull(draws ? RenderScene::Scope::All : RenderScene::Scope::Watched);
    // The notices come last, so that nothing can change between culling and drawing.
    if (draws) Device::Current()->DrawFrame();
    scene.SendVisibilityNotices();
}

Bitmap Graphics::Capture() {
    if (!HasDevice()) throw std::runtime_error("there is no display to draw with");
    RenderScene::Get().Cull();
    Device::Current()->DrawFrame();
    Bitmap picture = Device::Current()->Picture().Read();
    // Makes the picture opaque, whatever alpha the drawing left.
    for (Color32& pixel : picture.Pixels) pixel.a = 255;
    return picture;
}

Graphics::Statistics Graphics::LastFrame() {
    return HasDevice() ? Device::Current()->GetPainter().Count : Statistics();
}

}  // namespace engine
