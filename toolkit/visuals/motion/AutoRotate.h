#pragma once

#include "engine/scene/Component.h"

namespace toolkit {

/// Turns its node about all of its own axes.
class AutoRotate : public engine::Component {
public:
    static void Describe(engine::Type<AutoRotate>& type) { type.Field("RotationSpeed", &AutoRotate::RotationSpeed); }

    /// Degrees a second.
    engine::Vec3 RotationSpeed;

private:
    void OnFrame() override {
        const engine::Quat turn = engine::Euler(RotationSpeed * engine::Time::Delta());
        GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * turn));
    }
};

}  // namespace toolkit
