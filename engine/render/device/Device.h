#pragma once

#include <list>

#include "engine/render/RenderScene.h"
#include "engine/render/device/EdgeSmoother.h"
#include "engine/render/device/ShadowMap.h"

namespace engine {

/// The renderer on a GL ES 3 context, which must be current for as long as it lives. There is at most one.
class Device {
public:
    static Device* Current() { return _current; }

    Device();
    ~Device();

    /// Draws what `RenderScene::Cull` found, and the overlay, into `Picture`.
    void DrawFrame();
    const RenderTexture& Picture() const { return _picture; }
    /// Scales the picture into that part of the window, and blacks out the rest.
    void Present(int windowWidth, int windowHeight, const Rect& area);

    Painter& GetPainter() { return _painter; }
    bool IsSoftware() const { return _isSoftware; }

private:
    /// Declared first so that it goes last, when the members below have freed what they hold.
    struct Closer {
        ~Closer() { GpuResource::LoseAll(); }
    };

    void DrawView(const RenderScene::View& view, RenderTexture& target);
    void DrawWorld(const RenderScene::View& view, const RenderTexture& target);
    void DrawOpaque(const Camera& camera, Painter::Pass pass, const Mat4& viewProjection);
    void DrawInPixels(const Event<DrawList&>& source, const RenderTexture& target);
    EdgeSmoother* SmootherFor(const Camera& camera, const RenderTexture& target);

    static inline Device* _current = nullptr;

    Closer _closer;
    Painter _painter;
    DrawList _list;
    Batcher _batcher;
    RenderTexture _picture;
    std::array<RenderTexture, 2> _effectSteps;
    std::optional<ShadowMap> _shadowMap;
    std::list<EdgeSmoother> _smoothers;
    bool _isSoftware = false;
};

}  // namespace engine
