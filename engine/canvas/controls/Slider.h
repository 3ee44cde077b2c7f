#pragma once

#include "engine/canvas/controls/Control.h"

namespace engine {

class Graphic;

/// A value between two limits, shown from left to right. One that is not interactable is a plain bar, and lets touches
/// by.
class Slider final : public Control, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    Slider();

    float Value() const { return _value; }
    /// Clamped to the limits, and rounded when it takes whole numbers.
    void SetValue(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    /// The graphic of the filled part, if any.
    Graphic* FillGraphic() const;

    Event<float> ValueChanged;

private:
    void OnEnable() override { ShowValue(); }
    void OnFieldsAnimated() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& event) override;
    bool CatchesTouchAt(Vec2 localPoint) const override;
    bool AcceptsDrag(Vec2 movement) const override;
    void OnDrag(const PointerEvent& event) override;

    void ShowValue();

    float _value = 0, _min = 0, _max = 1;
    bool _wholeNumbers = false;
    /// The fill's right anchor follows the value, or its amount if it is a filled image; so do the handle's anchors.
    Ref<RectTransform> _fill, _handle;
    WiredEvent _onValueChanged;
};

}  // namespace engine
