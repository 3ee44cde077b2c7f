/*
 * Puts newly loaded assets through their first use on request. `Request` marks two backlogs as
 * wanted and, the first time, hooks one function into the collecting of draws and one into the
 * overlay. When its hook runs, each function takes its own backlog and uses the assets in it once.
 */
#include "engine/render/WarmUp.h"

#include "engine/assets/Content.h"
#include "engine/assets/Document.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"

namespace engine {
namespace {

/// What one kind of view has still to draw.
class Backlog {
public:
    // Relies on newer assets having higher instance IDs. With 7 as the highest done, assets 5, 7
    // and 9 leave only 9, which becomes the new mark. Taking down the flag makes one request count
    // for one pass.
    std::vector<Asset*> Take() {
        if (!std::exchange(IsWanted, false)) return {};
        std::vector<Asset*> assets = Document::LoadedAssets();
        std::erase_if(assets, [&](const Asset* asset) { return asset->GetInstanceID() <= _newestDone; });
        for (const Asset* asset : assets) _newestDone = std::max(_newestDone, asset->GetInstanceID());
        return assets;
    }

    bool IsWanted = false;

private:
    int _newestDone = 0;
};

// Kept apart because the world's backlog may have to wait for a main camera while the overlay's is
// already done.
Backlog world, overlay;

void AddSpeck(DrawList& list, const Material* material, const Mesh& mesh) {
    // A scale of zero draws the whole mesh into a single point.
    const Mat4 toNothing = Compose({}, Quat(), {});
    list.AddMesh({.Surface = material}, mesh, {&toNothing, 1}, {}, {.CastsShadows = true, .ReceivesShadows = true});
}

void DrawInWorld(DrawList& list) {
    const Camera* camera = list.GetCamera();
    // Leaving before `Take` keeps the backlog for the main camera.
    if (camera != Camera::Main()) return;
    static const Mesh& triangle =
        *new Mesh({.Positions = {Vec3()}, .Indices = {0, 0, 0}});  // It would outlive the device.
    for (Asset* asset : world.Take()) {
        if (auto* sprite = dynamic_cast<Sprite*>(asset)) {
            list.AddQuads({.Picture = &sprite->GetTexture()}, 1);
        } else if (const auto* mesh = dynamic_cast<Mesh*>(asset)) {
            // No draw is added for a mesh; the answers are dropped, and asking for them now is
            // what counts.
            mesh->GetBounds();
            mesh->SeenAt(camera->PixelsPerUnitAt({})).Gpu();
        } else if (const auto* material = dynamic_cast<Material*>(asset)) {
            AddSpeck(list, material, triangle);
            // A see-through material may be used on quads as well as on meshes, so it is drawn
            // both ways.
            if (material->Queue() > RenderQueue::LastOpaque) list.AddQuads({.Surface = material}, 1);
        }
    }
}

void DrawInOverlay(DrawList& list) {
    for (Asset* asset : overlay.Take()) {
        if (auto* sprite = dynamic_cast<Sprite*>(asset)) {
            list.AddQuads({Content::Find<Material>("materials/interface"), &sprite->GetTexture()}, 1);
        } else if (const auto* material = dynamic_cast<Material*>(asset)) {
            if (material->Queue() > RenderQueue::LastOpaque) list.AddQuads({.Surface = material}, 1);
        }
    }
}

}  // namespace

void WarmUp::Request() {
    if (!Graphics::HasDevice() || !Graphics::DrawsEveryFrame) return;
    world.IsWanted = overlay.IsWanted = true;
    static bool isConnected = false;
    // The hooks stay connected, so a second `Add` would run them twice a frame.
    if (std::exchange(isConnected, true)) return;
    Graphics::Collecting().Add(DrawInWorld);
    Graphics::Overlay().Add(DrawInOverlay);
}

}  // namespace engine
