/*
 * Adds a small turn after each frame; multiplying on the right makes it about the node's own axis,
 * and normalising stops rounding errors from piling up.
 */
#include "toolkit/visuals/motion/SelfRotate.h"

namespace toolkit {

using namespace engine;

void SelfRotate::OnAfterFrame() {
    Vec3 axis;
    // The enum's order X, Y, Z must match the vector's parts 0, 1, 2.
    axis[static_cast<int>(Axis)] = 1;
    const Quat turn = AngleAxis(AngularSpeed * Time::Delta(), axis);
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * turn));
}

}  // namespace toolkit
