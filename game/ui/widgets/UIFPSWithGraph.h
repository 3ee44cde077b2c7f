#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
class DrawList;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

/// The frame rate as a number, and a graph with a line for each frame's length. For development.
class UIFPSWithGraph : public engine::Component {
public:
    static void Describe(engine::Type<UIFPSWithGraph>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void FindCameraAndCanvas();
    engine::Rect GraphArea() const;
    void DrawGraph(engine::DrawList& list);

    float _updateInterval = 0.5f;
    engine::Ref<engine::Label> _fpsText;
    engine::Ref<engine::RectTransform> _fpsGraph;
    /// Without one, the last camera that draws this node's layer.
    engine::Ref<engine::Camera> _camera;

    engine::Ref<engine::Canvas> _canvas;
    float _lastUpdateTime = 0;
    int _lastUpdateFrameCount = 0;
    std::deque<float> _graphDeltaTimes;
};

}  // namespace game
