/*
 * Turns a finger's place on a track into a value, and shows that value in a fill and a handle.
 * Drags, callers and changed limits all go through SetValue, which rounds, clamps, redraws and
 * then raises the events if the value is new.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/graphics/Image.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>();
    type.Field("value", &Slider::_value);
    type.Field("min", &Slider::_min);
    type.Field("max", &Slider::_max);
    type.Field("wholeNumbers", &Slider::_wholeNumbers);
    type.Field("fill", &Slider::_fill);
    type.Field("handle", &Slider::_handle);
    type.Field("onValueChanged", &Slider::_onValueChanged);
    type.Method("SetValue", &Slider::SetValue);
}

Slider::Slider() {
    _pressScale = 1;
    _greyOut = false;
}

void Slider::SetValue(float value) {
    // Rounds before it clamps, so the limits win even when they are not whole. Halves go to the
    // even number: 2.5 becomes 2, 3.5 becomes 4.
    value = Clamp(_wholeNumbers ? RoundHalfEven(value) : value, _min, _max);
    const bool changed = std::exchange(_value, value) != value;
    // Redrawn even for the same value, since its share may differ: 5 of 10 is a half, 5 of 20 a
    // quarter.
    ShowValue();
    if (!changed) return;
    _onValueChanged.Invoke(value);
    ValueChanged.Raise(value);
}

void Slider::SetMinValue(float min) {
    _min = min;
    SetValue(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

Graphic* Slider::FillGraphic() const {
    return _fill ? _fill->GetComponent<Graphic>() : nullptr;
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (auto* image = As<Image>(FillGraphic()); image && image->Fill() != ImageFill::None) {
        image->SetFillAmount(share);
    } else if (_fill) {
        _fill->SetAnchorMax({share, _fill->AnchorMax().y});
    }
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (CanBeUsed()) _feedback.Invoke();
    // A press alone already moves the value to the finger.
    OnDrag(event);
}

bool Slider::CatchesTouchAt(Vec2 localPoint) const {
    return _interactable && Control::CatchesTouchAt(localPoint);
}

bool Slider::AcceptsDrag(Vec2) const {
    return CanBeUsed();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanBeUsed()) return;
    // The handle's anchors are shares of its parent, so measuring there brings the handle under
    // the finger.
    const RectTransform& track = _handle ? *_handle->ParentRect() : Transform();
    SetValue(Lerp(_min, _max,
                  track.LocalRect().PointToNormalized(track.ScreenToLocal(event.Position, event.PressCamera)).x));
}

}  // namespace engine
