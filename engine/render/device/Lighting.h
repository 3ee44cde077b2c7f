#pragma once

#include "engine/render/device/Programs.h"

namespace engine {

class Camera;
class Light;

/// The brightest directional light that shares a layer with the camera; null when there is none.
const Light* FindSun(const Camera& camera);
/// The camera's view, with the lights, ambient and fog that it sees.
FrameUniforms DescribeView(const Camera& camera, const Light* sun);

}  // namespace engine
