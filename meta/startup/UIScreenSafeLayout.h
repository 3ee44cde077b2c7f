#pragma once

#include "engine/canvas/RectTransform.h"

namespace meta {

/// Moves its rectangle out of the screen's unsafe top and bottom edges, once, after its first frame.
class UIScreenSafeLayout : public engine::RectComponent {
public:
    /// Pixels that a tall screen keeps free even when it reports no inset.
    static constexpr float DefaultSafeMargin = 80;
    /// Height over width. A screen is tall above it.
    static constexpr float ReferenceScreenRatio = 1.7877778f;

    static void Describe(engine::Type<UIScreenSafeLayout>& type);

    void UpdateRect();
    /// In canvas units; `top` is zero or negative.
    void ApplySafeMargins(float bottom, float top);
    void ResetRect();
    void DebugUpdateRect();

private:
    void OnStart() override;
    engine::Routine UpdateAfterLayout();

    engine::Vec2 _startOffsetMin, _startOffsetMax;
    engine::Ref<engine::RectTransform> _rootCanvasRectTransform;
};

}  // namespace meta
