/*
 * Flattens the root canvases that one camera sees, or the overlay when there is none, into a
 * CanvasStack and paints its entries from back to front. Connect hooks the same Draw into both of
 * the renderer's passes, and the draw list's camera tells Draw which one it serves. The stack is
 * static, so its memory is reused from call to call, but its contents hold only until the next
 * Draw clears them.
 */
#include "engine/canvas/CanvasDrawing.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/CanvasPainter.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/GraphicShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {

/// No camera stands for the overlay.
bool IsSeenBy(const Canvas& root, const Camera* camera) {
    switch (root.Mode()) {
        case CanvasMode::Overlay: return camera == nullptr;
        // With no camera set, both sides can be null, which puts the canvas among the overlays.
        case CanvasMode::Camera: return camera == root.EventCamera();
        case CanvasMode::World: return camera && camera->CullingMask.Has(root.GetNode().Layer());
    }
    return false;
}

// Shadows go first so that the graphic covers them. Each direction paints the whole graphic once
// more as a silhouette, without its material: a shadow with four directions costs four extra
// paintings.
void Paint(const Graphic& graphic, const CanvasStack::Inherited& state, CanvasPainter& painter) {
    const Rect rect = graphic.Transform().LocalRect();
    for (Component* component : graphic.GetNode().Components()) {
        const auto* shadow = As<GraphicShadow>(component);
        if (!shadow || !shadow->IsEnabled()) continue;
        for (const Vec2& direction : shadow->Directions()) {
            painter.Begin(graphic.GetNode(), state, nullptr);
            painter.MakeSilhouette(shadow->Color(), shadow->Distance() * direction);
            graphic.Paint(painter, rect);
        }
    }
    painter.Begin(graphic.GetNode(), state, graphic.Material());
    graphic.Paint(painter, rect);
}

void Draw(DrawList& list) {
    static CanvasStack stack(CanvasStack::Purpose::Drawing);
    stack.Clear();
    for (const Canvas* canvas : Canvas::Enabled()) {
        if (canvas->IsRoot() && IsSeenBy(*canvas, list.GetCamera())) stack.Add(*canvas);
    }

    CanvasPainter painter(list, stack);
    const CanvasStack::Inherited* sorted = nullptr;
    for (const auto& [item, state, sequence] : stack.Sorted()) {
        // The cast holds because a stack made for drawing takes in nothing but graphics.
        const auto& graphic = static_cast<const Graphic&>(*item);
        // A material may do its work on a clear graphic, as a stencil mask does.
        if (graphic.Alpha() <= 0 && !graphic.Material()) continue;
        // Entries arrive sorted, so the list needs a new sorting key only where the root or the
        // order changes. The overlay has no camera and skips this.
        if (list.GetCamera() && (!sorted || sorted->Root != state.Root || sorted->Order != state.Order)) {
            list.Sort(state.Order, state.Root->GetNode().Position());
            sorted = &state;
        }
        Paint(graphic, state, painter);
    }
}

}  // namespace

void CanvasDrawing::Connect() {
    static bool connected = false;
    if (std::exchange(connected, true)) return;
    Graphics::Collecting().Add(Draw);
    Graphics::Overlay().Add(Draw);
}

}  // namespace engine
