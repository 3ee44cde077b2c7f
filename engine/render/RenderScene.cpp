/*
 * Keeps the enabled renderers in one list and works out which of them each camera's frustum
 * touches. A renderer stores its own index in that list, so leaving just blanks its slot, and the
 * next `Cull` closes the gaps before it walks the list. Culling only records how the visibility of
 * watched renderers changed; `SendVisibilityNotices` delivers this afterwards, so that handlers do
 * not run in the middle of the walk.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    // A point is inside while x, y and z each lie between -w and w, so each plane is the fourth
    // row plus or minus another. The planes are not normalised, since only the sign of a distance
    // is used.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 center = box.Center(), extents = box.Extents();
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // The second dot product is how far the box reaches along the plane's normal, so this
        // tests the corner that lies furthest inside.
        return Dot(Vec3(plane), center) + plane.w + Dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

RenderScene& RenderScene::Get() {
    static RenderScene& scene = *new RenderScene;  // Never freed: components leave it during shutdown too.
    return scene;
}

void RenderScene::Add(Renderer& renderer) {
    if (renderer._sceneIndex >= 0) return;
    renderer._sceneIndex = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
    if (renderer._watched) _watchedRenderers.push_back(&renderer);
}

void RenderScene::Remove(Renderer& renderer) {
    if (renderer._sceneIndex < 0) return;
    // Erasing the slot instead would shift the renderers behind it and make their stored indices
    // wrong.
    _renderers[std::exchange(renderer._sceneIndex, -1)] = nullptr;
    if (renderer._watched) std::erase(_watchedRenderers, &renderer);
}

void RenderScene::Watch(Renderer& renderer) {
    // A disabled renderer only gets the flag here; `Add` puts it on the watched list once it is
    // enabled.
    if (!std::exchange(renderer._watched, true) && renderer._sceneIndex >= 0) _watchedRenderers.push_back(&renderer);
}

void RenderScene::Compact() {
    // Those before the first gap keep their places, and are not touched.
    const auto gap = std::ranges::find(_renderers, nullptr);
    auto end = gap;
    for (auto next = gap; next != _renderers.end(); ++next) {
        // A list of A, null, B becomes A, B, and the index stored in B goes from 2 to 1.
        if (!*next) continue;
        (*next)->_sceneIndex = static_cast<int>(end - _renderers.begin());
        *end++ = *next;
    }
    _renderers.erase(end, _renderers.end());
}

void RenderScene::Cull(Renderer& renderer) {
    // Without views nothing is visible, so the bounds are not worked out, but a watched renderer
    // that was visible still gets its change.
    const Bounds bounds = _views.empty() ? Bounds() : renderer.GetBounds();
    bool visible = false;
    for (std::size_t i = 0; i < _views.size(); ++i) {
        if (!_views[i].Eye->CullingMask.Has(renderer.GetNode().Layer()) || !_frustums[i].Touches(bounds)) continue;
        _views[i].Seen.push_back(&renderer);
        visible = true;
    }
    if (renderer._watched && visible != renderer._visible) _changes.emplace_back(&renderer, visible);
}

void RenderScene::Cull(Scope scope) {
    _ordered = Cameras;
    std::ranges::sort(_ordered, {}, [](const Camera* camera) {
        // False sorts before true, so cameras that draw into a texture come first. The instance ID
        // settles equal depths.
        return std::tuple(!camera->TargetTexture, camera->Depth, camera->GetInstanceID());
    });
    _views.resize(_ordered.size());
    _frustums.clear();
    for (std::size_t i = 0; i < _views.size(); ++i) {
        _views[i].Eye = _ordered[i];
        _views[i].Seen.clear();
        _frustums.emplace_back(_ordered[i]->ProjectionMatrix() * _ordered[i]->ViewMatrix());
    }

    Compact();
    _changes.clear();
    if (scope == Scope::All) {
        for (Renderer* renderer : _renderers) Cull(*renderer);
        return;
    }
    // In the order of the whole list, without a look at the others: in a crowd they are most of the renderers.
    std::ranges::sort(_watchedRenderers, {}, [](const Renderer* renderer) { return renderer->_sceneIndex; });
    for (Renderer* renderer : _watchedRenderers) Cull(*renderer);
}

void RenderScene::SendVisibilityNotices() {
    for (std::size_t i = 0; i < _changes.size(); ++i) {
        const auto [renderer, visible] = _changes[i];
        // An earlier notice may have disabled this renderer, and `OnDisable` has then already made
        // it invisible.
        if (renderer->_sceneIndex >= 0) renderer->SetVisible(visible);
    }
    _changes.clear();
}

}  // namespace engine
