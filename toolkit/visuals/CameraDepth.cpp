/*
 * Keeps the camera's depth mode and the saved field in step: SetMode, which creation also calls,
 * writes both, while Mode asks the camera itself.
 */
#include "toolkit/visuals/CameraDepth.h"

namespace toolkit {

using namespace engine;

void CameraDepth::Describe(Type<CameraDepth>& type) {
    type.Requires<Camera>();
    type.Field("_depthTextureMode", &CameraDepth::_depthTextureMode);
    type.Method("SetMode", &CameraDepth::SetMode);
}

DepthTextureMode CameraDepth::Mode() const {
    return GetComponent<Camera>()->DepthMode;
}

void CameraDepth::SetMode(DepthTextureMode mode) {
    GetComponent<Camera>()->DepthMode = _depthTextureMode = mode;
}

}  // namespace toolkit
