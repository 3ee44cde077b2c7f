/*
 * Keeps local transforms and works out world ones when they are read. A changed local value marks
 * the node and everything below it dirty; a read then recomputes it, going up through dirty
 * parents first. World setters convert to local values and take the same path.
 */
#include "engine/scene/Component.h"

namespace engine {

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkTransformDirty();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkTransformDirty();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkTransformDirty();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat Node::Rotation() const {
    if (_transformDirty) UpdateWorldTransform();
    return _worldRotation;
}

void Node::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(_parent ? Inverse(_parent->Rotation()) * rotation : rotation));
}

Vec3 Node::WorldScale() const {
    if (_transformDirty) UpdateWorldTransform();
    return _worldScale;
}

void Node::SetForward(Vec3 direction) {
    SetRotation(LookRotation(direction, engine::Up, Rotation()));
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // Undoes the transforms from the top down. At position 10 with scale 2 and no rotation, a
    // world 14 gives (14 - 10) / 2 = 2.
    Vec3 local = Inverse(_localRotation) * ((_parent ? _parent->InverseTransformPoint(world) : world) - _localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

void Node::MarkTransformDirty() {
    // Below a dirty node everything is dirty already.
    if (std::exchange(_transformDirty, true)) return;
    // Watchers hear of the first change after a read; further ones are silent until the transform
    // is read again.
    Notify(NodeChange::Transform);
    for (Node* child : _children) child->MarkTransformDirty();
}

void Node::UpdateWorldTransform() const {
    _world = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (_parent) {
        // Must come first: `WorldMatrix` brings the parent up to date, and the next two lines read
        // its cached fields directly.
        _world = _parent->WorldMatrix() * _world;
        _worldRotation = _parent->_worldRotation * _localRotation;
        _worldScale *= _parent->_worldScale;
    }
    _transformDirty = false;
}

}  // namespace engine
