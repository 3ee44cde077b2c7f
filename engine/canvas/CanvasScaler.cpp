/*
 * Derives one scale factor from the ratios of screen to reference size, and has the canvas on the
 * same node refit at once when a setter changes them.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"

namespace engine {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Requires<Canvas>();
    type.Field("referenceResolution", &CanvasScaler::_referenceResolution);
    type.Field("matchMode", &CanvasScaler::_matchMode);
    type.Field("match", &CanvasScaler::_match).Between(0, 1);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    Refit();
}

void CanvasScaler::SetMatch(float match) {
    _match = Clamp01(match);
    Refit();
}

// For a reference of 1080x1920 and a screen of 2160x1920 the ratios are 2 and 1. Expand takes 1;
// otherwise a match of 0 gives 2, 1 gives 1, and 0.5 gives about 1.41.
float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / _referenceResolution;
    if (_matchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::Refit() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace engine
