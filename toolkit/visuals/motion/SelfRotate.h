#pragma once

#include "engine/scene/Component.h"

namespace toolkit {

/// Turns its node about one of its own axes.
class SelfRotate : public engine::Component {
public:
    enum class AxisType { X, Y, Z };

    static void Describe(engine::Type<SelfRotate>& type) {
        type.Field("Axis", &SelfRotate::Axis);
        type.Field("AngularSpeed", &SelfRotate::AngularSpeed);
    }

    AxisType Axis = AxisType::Y;
    /// Degrees a second.
    float AngularSpeed = 30;

private:
    void OnAfterFrame() override;
};

}  // namespace toolkit
