#pragma once

#include "engine/render/Camera.h"

namespace toolkit {

/// Chooses the depth mode of the camera on its node.
class CameraDepth : public engine::Component {
public:
    static void Describe(engine::Type<CameraDepth>& type);

    engine::DepthTextureMode Mode() const;
    void SetMode(engine::DepthTextureMode mode);

private:
    void OnCreate() override { SetMode(_depthTextureMode); }

    engine::DepthTextureMode _depthTextureMode = engine::DepthTextureMode::None;
};

}  // namespace toolkit
