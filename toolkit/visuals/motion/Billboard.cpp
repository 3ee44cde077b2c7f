/*
 * Waits until a main camera exists, keeps its node, and from then on turns its own node to a
 * direction taken from it after each frame.
 */
#include "toolkit/visuals/motion/Billboard.h"

#include "engine/render/Camera.h"

namespace toolkit {

using namespace engine;

void Billboard::Describe(Type<Billboard>& type) {
    type.Field("_mode", &Billboard::_mode);
    type.Field("_isStatic", &Billboard::_isStatic);
}

void Billboard::OnAfterFrame() {
    const bool isFirstLook = !_camera;
    if (isFirstLook) {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        _camera = camera->GetNode();
        _initialForward = GetNode().Forward();
    }
    Vec3 forward = _mode == ModeType::Static ? _initialForward : _camera->Forward();
    if (_mode == ModeType::Vertical) forward.y = 0;
    // The rotation is worked out again only when the direction changes; the empty optional makes
    // the first look count as a change. It is still set each frame, which undoes turns made by a
    // parent or other code.
    if (std::exchange(_forward, forward) != forward) _rotation = LookRotation(forward, Up, GetNode().Rotation());
    GetNode().SetRotation(_rotation);
    if (isFirstLook && _isStatic) Destroy();
}

}  // namespace toolkit
