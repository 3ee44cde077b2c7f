#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

class Camera;

enum class CanvasMode {
    /// Over the finished picture. World units are the screen's pixels.
    Overlay,
    /// Fills a camera's view, at a distance in front of it. Without a camera it is an overlay.
    Camera,
    /// Stands in the scene like any other object.
    World,
};

/// Draws the graphics below it, parents before children. While it is disabled they are hidden and catch no touches.
///
/// A canvas below another is nested: its mode means nothing, and it is drawn in its place unless it overrides sorting.
class Canvas final : public RectComponent {
public:
    static void Describe(Type<Canvas>& type);

    /// The highest order that there is; it is kept for input blockers.
    static constexpr int TopOrder = 30000;

    bool IsRoot() const;
    Canvas& RootCanvas();

    /// The root's mode.
    CanvasMode Mode() const;
    void SetMode(CanvasMode mode);
    /// The camera through which the root is seen; none for an overlay. A world canvas falls back on the main camera.
    Camera* EventCamera() const;
    void SetCamera(Camera* camera);
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    /// Higher is drawn later and touched first. A nested canvas that does not override sorting answers its parent's.
    int SortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Screen pixels to a unit of the root.
    float ScaleFactor() const;
    /// Gives a root that is not in the world the screen's size. This happens every frame anyway.
    void FitToScreen();

    /// The enabled canvases on active nodes, oldest first.
    static const std::vector<Canvas*>& Enabled();

private:
    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void Validate(Reader& reader) const override;

    const Canvas& Root() const;

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 10;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
};

}  // namespace engine
