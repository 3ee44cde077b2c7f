/*
 * Sets one side from the other, or both from the parent's size; without a parent rectangle those
 * last modes change nothing.
 */
#include "engine/canvas/layout/AspectRatioFitter.h"

namespace engine {

void AspectRatioFitter::Describe(Type<AspectRatioFitter>& type) {
    type.Field("mode", &AspectRatioFitter::_mode);
    type.Field("ratio", &AspectRatioFitter::_ratio).Above(0);
}

void AspectRatioFitter::Fit() {
    RectTransform& rect = Transform();
    if (_mode == AspectMode::WidthDecides) return rect.SetSize(1, rect.Size().x / _ratio);
    if (_mode == AspectMode::HeightDecides) return rect.SetSize(0, rect.Size().y * _ratio);
    const RectTransform* parent = rect.ParentRect();
    if (!parent) return;
    const Vec2 room = parent->Size();
    // With ratio 2 in a parent of 100 by 100, fitting gives 100 by 50 and covering 200 by 100.
    const float width =
        _mode == AspectMode::FitInParent ? std::min(room.x, room.y * _ratio) : std::max(room.x, room.y * _ratio);
    rect.SetSize({width, width / _ratio});
}

}  // namespace engine
