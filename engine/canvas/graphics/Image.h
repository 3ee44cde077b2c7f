#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/ContentSize.h"

namespace engine {

class Sprite;

enum class ImageFill {
    None,
    /// From the left, and from the bottom.
    Horizontal,
    Vertical,
    /// From the top, like a clock's hand.
    Radial,
};

/// A sprite, or without one a plain rectangle. A sprite with borders is drawn in nine slices.
class Image : public Graphic, public IContentSize {
public:
    static void Describe(Type<Image>& type);

    engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(engine::Sprite* sprite);

    /// The part that a filled image shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    ImageFill Fill() const { return _fill; }

    float PreferredSize(int axis) const override;
    void Paint(CanvasPainter& painter, const Rect& rect) const override;

private:
    Ref<engine::Sprite> _sprite;
    bool _preserveAspect = false;
    /// Multiplies the size at which borders are drawn.
    float _borderScale = 1;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1;
    /// Fills from the other side, or against the clock.
    bool _fillReversed = false;
};

}  // namespace engine
