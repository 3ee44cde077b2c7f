/*
 * Fits root canvases to the screen or to a plane before a camera, and keeps the list of enabled
 * canvases. Nested canvases take their mode, camera and scale from the root, and their sorting
 * order from above unless they override it. Enabling a canvas or changing its mode or camera leads
 * to FitToScreen, which leaves nested canvases and those in the world alone.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasDrawing.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

std::vector<Canvas*> enabledCanvases;

// The search starts at the parent, so that a canvas does not find itself.
Canvas* CanvasAbove(const Canvas& canvas) {
    const Node* parent = canvas.GetNode().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

/// Writes only what differs, since a write makes every node below work its matrix out again.
void Place(Node& node, Vec3 position, Quat rotation, float scale) {
    constexpr float Tolerance = 0.001f;
    // Only x is read, so parents are taken to be scaled evenly. Below a parent of scale 2, a
    // wanted scale of 1 becomes 0.5 locally; below one of 0, it is used undivided.
    const float parentScale = node.Parent() ? node.Parent()->WorldScale().x : 1;
    const Vec3 localScale(parentScale != 0 ? scale / parentScale : scale);
    if (node.LocalScale() != localScale) node.SetLocalScale(localScale);
    if (node.Rotation() != rotation) node.SetRotation(rotation);
    if (Distance(node.Position(), position) > Tolerance * scale) node.SetPosition(position);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("mode", &Canvas::_mode);
    type.Field("camera", &Canvas::_camera);
    type.Field("planeDistance", &Canvas::_planeDistance).Above(0);
    type.Field("overrideSorting", &Canvas::_overrideSorting);
    type.Field("sortingOrder", &Canvas::_sortingOrder);
}

void Canvas::Validate(Reader& reader) const {
    if (_sortingOrder >= TopOrder) {
        reader.Error(fmt::format("a canvas must sort below {}, or it would cover the input blockers", TopOrder));
    }
}

bool Canvas::IsRoot() const {
    return CanvasAbove(*this) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* above = CanvasAbove(*this);
    return above ? above->RootCanvas() : *this;
}

const Canvas& Canvas::Root() const {
    const Canvas* above = CanvasAbove(*this);
    return above ? above->Root() : *this;
}

// Camera mode without a camera counts as an overlay, so FitToScreen can use the camera without
// checking once that case is handled.
CanvasMode Canvas::Mode() const {
    const Canvas& root = Root();
    return root._mode == CanvasMode::Camera && !root._camera ? CanvasMode::Overlay : root._mode;
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = Root();
    if (root.Mode() == CanvasMode::Overlay) return nullptr;
    // The main camera stands in only for a root in the world, as Mode has already sorted out the
    // other case.
    return root._camera ? root._camera.Get() : Camera::Main();
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
    FitToScreen();
}

int Canvas::SortingOrder() const {
    const Canvas* above = _overrideSorting ? nullptr : CanvasAbove(*this);
    return above ? above->SortingOrder() : _sortingOrder;
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::FitToScreen() {
    if (_mode == CanvasMode::World || !IsRoot()) return;
    const float scale = ScaleFactor();
    // In canvas units: at a scale of 2, a screen of 1920 by 1080 is laid out as 960 by 540.
    const Vec2 size = Screen::Size() / scale;
    const Vec2 pivot = Transform().Pivot();
    if (Mode() == CanvasMode::Overlay) {
        Place(GetNode(), Vec3(Screen::Size() * pivot, 0), Quat(), scale);
    } else {
        const auto seen = [&](Vec2 point) { return _camera->ViewportToWorldPoint(Vec3(point, _planeDistance)); };
        // The height seen at the plane's distance, divided by the canvas's height, is the world
        // size of one canvas unit. It makes the canvas fill the view exactly from bottom to top.
        Place(GetNode(), seen(pivot), _camera->GetNode().Rotation(), Distance(seen({0, 0}), seen({0, 1})) / size.y);
    }
    Transform().SetSize(size);
}

const std::vector<Canvas*>& Canvas::Enabled() {
    return enabledCanvases;
}

void Canvas::OnEnable() {
    CanvasDrawing::Connect();
    // Inserted by instance ID, so the list's order does not depend on when canvases were enabled.
    const auto place = std::ranges::upper_bound(enabledCanvases, GetInstanceID(), {}, &Canvas::GetInstanceID);
    enabledCanvases.insert(place, this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

}  // namespace engine
