#pragma once

#include <array>
#include <vector>

#include "engine/core/Bounds.h"

namespace engine {

class Camera;
class Light;
class Renderer;

/// What a projection can see.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    /// May answer yes for a box just past a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> _planes;
};

/// The enabled renderers, cameras and lights, each in the order of enabling, and what every camera sees.
class RenderScene {
public:
    struct View {
        Camera* Eye = nullptr;
        std::vector<Renderer*> Seen;
    };

    static RenderScene& Get();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// From now on its visibility is worked out even when nothing is drawn.
    void Watch(Renderer& renderer);
    /// Holds nulls where renderers have left since the last `Cull`.
    const std::vector<Renderer*>& Renderers() const { return _renderers; }

    /// With nothing to draw, only the renderers whose visibility is watched need be looked at.
    enum class Scope { Watched, All };
    /// Works out `Views`, in the order in which the cameras draw.
    void Cull(Scope scope = Scope::All);
    const std::vector<View>& Views() const { return _views; }
    /// Tells the renderers for which the last `Cull` changed something. Their nodes may then do anything.
    void SendVisibilityNotices();

    std::vector<Camera*> Cameras;
    std::vector<Light*> Lights;

private:
    /// Closes the gaps that leaving renderers made.
    void Compact();
    void Cull(Renderer& renderer);

    std::vector<Renderer*> _renderers;
    /// The enabled renderers whose visibility is watched.
    std::vector<Renderer*> _watchedRenderers;
    std::vector<View> _views;
    std::vector<Frustum> _frustums;
    std::vector<Camera*> _ordered;
    std::vector<std::pair<Renderer*, bool>> _changes;
};

}  // namespace engine
