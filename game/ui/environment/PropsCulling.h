#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Destroys a prop that faces away from the camera, as a node does until it is turned.
class PropsCulling : public engine::Component {
public:
    /// Forward, turned by -17 degrees.
    static constexpr engine::Vec3 CameraAxis{-0.2923717f, 0, 0.9563048f};

private:
    void OnCreate() override {
        if (engine::Dot(GetNode().Forward(), CameraAxis) > 0) GetNode().Destroy();
    }
};

}  // namespace game
