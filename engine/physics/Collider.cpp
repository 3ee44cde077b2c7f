/*
 * Keeps a collider's proxy in step with its component. Enabling places it, disabling withdraws it,
 * and a change of node or field only marks the shape stale for the world to read later.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CharacterMover.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::_center);
    type.Field("isTrigger", &Collider::_isTrigger);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger && _isPlaced) Place();
}

Bounds Collider::WorldBounds() const {
    return WorldShape().BoundingBox();
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const {
    WorldShape().AppendTriangles(corners);
}

void Collider::EndContacts() {
    if (_proxy) CollisionWorld::Instance().EndContacts(*_proxy);
}

void Collider::OnCreate() {
    WatchNode();
}

void Collider::OnEnable() {
    Place();
}

void Collider::OnDisable() {
    Withdraw();
}

void Collider::Place() {
    // Placing again, as a new trigger flag does, must not leave the old proxy behind. The new one
    // has another serial, so earlier contacts are forgotten.
    Withdraw();
    _isPlaced = true;
    const Proxy::RoleType role = As<CharacterMover>(this) ? Proxy::Mover
                                 : _isTrigger             ? Proxy::Trigger
                                                          : Proxy::Obstacle;
    // The solid shape of a body that is not kinematic gets no proxy. `_isPlaced` stays true even
    // so, which lets SetIsTrigger place it later as a trigger.
    const RigidBody* body = role == Proxy::Obstacle ? GetComponent<RigidBody>() : nullptr;
    if (!body || body->IsKinematic()) _proxy = &CollisionWorld::Instance().Add(*this, role);
}

void Collider::Withdraw() {
    _isPlaced = false;
    if (_proxy) CollisionWorld::Instance().Remove(*std::exchange(_proxy, nullptr));
}

void Collider::OnNodeChanged(NodeChange change) {
    if (!_proxy) return;
    if (change == NodeChange::Layer) CollisionWorld::Instance().SetLayer(*_proxy, GetNode().Layer());
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_proxy) CollisionWorld::Instance().Invalidate(*_proxy);
}

}  // namespace engine
