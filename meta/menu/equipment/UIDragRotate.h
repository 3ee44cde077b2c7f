#pragma once

#include <optional>

#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/scene/Component.h"

namespace meta {

/// Turns a node about its own up axis under a finger, and lets it spin on after a flick.
class UIDragRotate : public engine::Component, public engine::IDragHandler {
public:
    static void Describe(engine::Type<UIDragRotate>& type);

    engine::Node* Target() const { return _target; }
    void SetTarget(engine::Node* target) { _target = target; }
    /// Degrees for an inch of drag.
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float speed) { _rotationSpeed = std::max(speed, 0.f); }
    float Smoothness() const { return _smoothness; }
    void SetSmoothness(float smoothness) { _smoothness = smoothness; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = std::max(rate, 1.f); }

    /// Forgets the drag and the spin.
    void Initialize();

private:
    void OnEnable() override { Initialize(); }
    void OnAfterFrame() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void Turn(float degrees);

    engine::Ref<engine::Node> _target;
    float _rotationSpeed = 100;
    float _smoothness = 10;
    float _decelerationRate = 1;

    bool _dragging = false;
    float _angularVelocity = 0, _angularVelocityDamping = 0;
    /// Both count from the start of the drag.
    float _previousRotation = 0, _absoluteRotation = 0;
    std::optional<int> _drivingPointerId;
};

}  // namespace meta
