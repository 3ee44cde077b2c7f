/*
 * Shifts or shrinks a rectangle by the insets of the screen's safe area. OnStart remembers the
 * original offsets, and the update follows at the end of that frame. The margins are added to the
 * current place, so a second update needs ResetRect first, as DebugUpdateRect does.
 */
#include "meta/startup/UIScreenSafeLayout.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/host/Screen.h"

namespace meta {

using namespace engine;

namespace {

constexpr float StretchTolerance = 0.001f, CentreTolerance = 0.01f;

}  // namespace

void UIScreenSafeLayout::Describe(Type<UIScreenSafeLayout>& type) {
    type.Method("DebugUpdateRect", &UIScreenSafeLayout::DebugUpdateRect);
}

void UIScreenSafeLayout::OnStart() {
    _startOffsetMin = Transform().OffsetMin();
    _startOffsetMax = Transform().OffsetMax();
    _rootCanvasRectTransform = Ref(GetComponentInParent<Canvas>())->RootCanvas().Transform();
    // Unbound, since the first launch switches the menu off in its first frame.
    Routines::StartUnbound(*this, UpdateAfterLayout());
}

Routine UIScreenSafeLayout::UpdateAfterLayout() {
    co_await EndOfFrame();
    UpdateRect();
}

void UIScreenSafeLayout::UpdateRect() {
    const Vec2 screen = Screen::Size();
    float bottom = Screen::SafeArea().Min().y, top = Screen::SafeArea().Max().y - screen.y;
    if (screen.y / screen.x > ReferenceScreenRatio) {
        if (std::abs(bottom) < 1) bottom = DefaultSafeMargin;
        if (std::abs(top) < 1) top = -DefaultSafeMargin;
    }
    // Turns screen pixels into canvas units. On a screen of 1080 by 2400 with a safe area from 0
    // to 2300, bottom becomes the default 80 and top is -100; a canvas 1200 high halves them to 40
    // and -50.
    const float scale = _rootCanvasRectTransform->Size().y / screen.y;
    ApplySafeMargins(bottom * scale, top * scale);
}

void UIScreenSafeLayout::ApplySafeMargins(float bottom, float top) {
    RectTransform& rect = Transform();
    const float anchor = rect.AnchorMax().y;
    // Anchors apart mean a stretched rectangle, whose two edges move inwards separately. With a
    // single anchor the whole element moves, away from the edge it is anchored nearer to.
    if (std::abs(rect.AnchorMin().y - anchor) > StretchTolerance) {
        rect.SetOffsets(rect.OffsetMin() + Vec2(0, bottom), rect.OffsetMax() + Vec2(0, top));
    } else if (std::abs(anchor - 0.5f) < CentreTolerance) {
        Log::Warning("This element is centered, {0} component is useless here and should be removed", GetType().Name);
    } else {
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, anchor > 0.5f ? top : bottom));
    }
}

void UIScreenSafeLayout::ResetRect() {
    Transform().SetOffsets(_startOffsetMin, _startOffsetMax);
}

void UIScreenSafeLayout::DebugUpdateRect() {
    ResetRect();
    UpdateRect();
}

}  // namespace meta
