/*
 * Keeps recent frame lengths and shows them as a graph, together with a rate number. OnEnable
 * looks for a camera, ties the canvas to it and subscribes DrawGraph to its PostRender, while
 * OnFrame collects the lengths and updates the number. Without a camera the number still works,
 * but no graph is drawn.
 */
#include "game/ui/widgets/UIFPSWithGraph.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"

namespace game {

using namespace engine;

namespace {

constexpr float GoodRate = 50, FairRate = 30;
constexpr float TargetStep = 1 / 60.f, SlowStep = 1 / 30.f;
constexpr float TargetLineWidth = 3;
constexpr float NearClipGap = 0.1f;
constexpr Color Green{0, 1, 0}, Orange{1, 0.5f, 0.15f}, Red{1, 0, 0}, Magenta{1, 0, 1};

}  // namespace

void UIFPSWithGraph::Describe(Type<UIFPSWithGraph>& type) {
    type.Field("_updateInterval", &UIFPSWithGraph::_updateInterval).Above(0);
    type.Field("_fpsText", &UIFPSWithGraph::_fpsText).Required();
    type.Field("_fpsGraph", &UIFPSWithGraph::_fpsGraph).Required();
    type.Field("_camera", &UIFPSWithGraph::_camera);
}

void UIFPSWithGraph::OnEnable() {
    _lastUpdateTime = Time::Now();
    // One less, so that the frame of enabling is counted too.
    _lastUpdateFrameCount = Time::FrameCount() - 1;
    _fpsText->SetText("");
    _graphDeltaTimes.clear();
    FindCameraAndCanvas();
    if (_camera) _camera->PostRender.Add(this, &UIFPSWithGraph::DrawGraph);
}

void UIFPSWithGraph::OnDisable() {
    if (_camera) _camera->PostRender.RemoveAll(this);
}

void UIFPSWithGraph::FindCameraAndCanvas() {
    if (!_camera) {
        for (Camera* camera : Scenes::FindComponents<Camera>()) {
            const bool draws = camera->IsEnabled() && camera->CullingMask.Has(GetNode().Layer());
            // The greatest depth wins; among equals the first one found stays.
            if (draws && (!_camera || camera->Depth > _camera->Depth)) _camera = camera;
        }
    }
    // The canvas is set up once, and later enables keep it.
    if (_canvas || !_camera) return;
    _canvas = GetComponentInParent<Canvas>();
    _canvas->SetMode(CanvasMode::Camera);
    _canvas->SetCamera(_camera);
    // At least 1, and always beyond the near plane: a near clip of 0.3 gives 1, and one of 2 gives
    // 2.1.
    _canvas->SetPlaneDistance(std::max(_camera->NearClip + NearClipGap, 1.f));
}

void UIFPSWithGraph::OnFrame() {
    _graphDeltaTimes.push_back(Time::Delta());
    // Trimmed here, since with no display nothing is drawn.
    while (std::ssize(_graphDeltaTimes) > std::max(ToInt(GraphArea().width), 0)) _graphDeltaTimes.pop_front();

    const float elapsed = Time::Now() - _lastUpdateTime;
    if (elapsed < _updateInterval) return;
    // The interval is above 0, so elapsed is too. 30 frames in 0.5 s give 60.
    const float rate = static_cast<float>(Time::FrameCount() - _lastUpdateFrameCount) / elapsed;
    _lastUpdateTime = Time::Now();
    _lastUpdateFrameCount = Time::FrameCount();
    _fpsText->SetText(std::to_string(std::lround(rate)));
    _fpsText->SetColor(rate >= GoodRate ? Green : rate >= FairRate ? Orange : Red);
}

Rect UIFPSWithGraph::GraphArea() const {
    const Camera* camera = _canvas ? _canvas->EventCamera() : nullptr;
    const auto onScreen = [camera](Vec3 point) { return Vec2(camera ? camera->WorldToScreenPoint(point) : point); };
    const auto corners = _fpsGraph->WorldCorners();
    // Corners 0 and 2 lie opposite each other, so they span the whole rectangle.
    return Rect::FromMinMax(onScreen(corners[0]), onScreen(corners[2]));
}

void UIFPSWithGraph::DrawGraph(DrawList& list) {
    const float longest = _graphDeltaTimes.empty() ? 0 : std::ranges::max(_graphDeltaTimes);
    // If all lengths are 0, as after a pause, heightOf would divide by zero.
    if (longest <= 0) return;
    const Rect area = GraphArea();
    // The longest frame fills the height: if it took 1/30 s, a frame of 1/60 s reaches half way.
    const auto heightOf = [&](float step) { return area.y + area.height * step / longest; };
    float x = area.Max().x;
    // The oldest length comes first, so it stands at the right edge, and newer ones follow to the
    // left one unit apart.
    for (const float step : _graphDeltaTimes) {
        list.AddLine({x, area.y}, {x, heightOf(step)}, Lerp(Green, Red, InverseLerp(TargetStep, SlowStep, step)));
        x -= 1;
    }
    list.AddLine({area.x, heightOf(TargetStep)}, {area.Max().x, heightOf(TargetStep)}, Magenta, TargetLineWidth);
}

}  // namespace game
