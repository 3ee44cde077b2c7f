/*
 * Pointer movement is turned into degrees and applied to the target at once, while the per-frame
 * step only measures how fast that rotation runs. After the drag ends, the same per-frame step
 * takes the measured speed over, damps it and turns the target by it until it falls to the resting
 * speed. `_dragging` decides which of the two the frame does.
 */
#include "meta/menu/equipment/UIDragRotate.h"

#include "engine/core/Time.h"
#include "engine/host/Screen.h"

namespace meta {

using namespace engine;

namespace {

constexpr float FallbackDpi = 160;
/// Degrees a second.
constexpr float RestingSpeed = 0.01f;

}  // namespace

void UIDragRotate::Describe(Type<UIDragRotate>& type) {
    type.Field("_target", &UIDragRotate::_target);
    type.Field("_rotationSpeed", &UIDragRotate::_rotationSpeed).AtLeast(0);
    type.Field("_smoothness", &UIDragRotate::_smoothness);
    type.Field("_decelerationRate", &UIDragRotate::_decelerationRate).AtLeast(1);
}

void UIDragRotate::Initialize() {
    _dragging = false;
    _angularVelocity = _angularVelocityDamping = _previousRotation = _absoluteRotation = 0;
    _drivingPointerId.reset();
}

void UIDragRotate::OnBeginDrag(const PointerEvent& event) {
    // A second finger that goes down must not reset the totals and the speed of the drag under
    // way.
    if (_drivingPointerId) return;
    Initialize();
    _dragging = true;
    _drivingPointerId = event.PointerId;
}

void UIDragRotate::OnDrag(const PointerEvent& event) {
    const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : FallbackDpi;
    // Dragging right turns by a negative angle. At 160 dpi and a speed of 100, 80 pixels to the
    // right are half an inch, so -50 degrees.
    const float delta = -event.Delta.x / dpi * _rotationSpeed;
    _absoluteRotation += delta;
    Turn(delta);
}

void UIDragRotate::OnEndDrag(const PointerEvent& event) {
    if (_drivingPointerId && _drivingPointerId != event.PointerId) return;
    _dragging = false;
    _drivingPointerId.reset();
}

void UIDragRotate::OnAfterFrame() {
    const float delta = Time::Delta();
    // A frame without time would divide by zero below.
    if (!_target || delta <= 0) return;
    if (_dragging) {
        // Blending evens out jerky input, and a finger held still pulls the speed towards zero, so
        // a release after a pause hardly spins. At 60 frames a second and a smoothness of 10, each
        // frame goes a sixth of the way.
        _angularVelocity = Lerp(_angularVelocity, (_absoluteRotation - _previousRotation) / delta, delta * _smoothness);
        _previousRotation = _absoluteRotation;
    } else if (std::abs(_angularVelocity) > RestingSpeed) {
        _angularVelocity =
            SmoothDamp(_angularVelocity, 0, _angularVelocityDamping, 1 / _decelerationRate, Infinity, delta);
        Turn(_angularVelocity * delta);
    }
}

void UIDragRotate::Turn(float degrees) {
    if (_target) _target->SetLocalRotation(_target->LocalRotation() * AngleAxis(degrees, Up));
}

}  // namespace meta
