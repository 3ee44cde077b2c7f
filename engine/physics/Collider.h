#pragma once

#include <vector>

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

struct Convex;
struct Proxy;

/// A shape on a node, on that node's layer: an obstacle, or a trigger that reports what touches it.
///
/// Triggers meet movers and other triggers, moving or at rest, where the layer matrix allows it; they do not meet
/// obstacles. Contacts reach the components on both colliders' own nodes after the physics step. Enabling a shape over
/// another gives an enter at the next step, resizing it or changing its layer repeats none, and disabling it forgets
/// its pairs with no exit.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// In the node's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Change(_center, center); }

    /// These two also answer for a disabled collider.
    Bounds WorldBounds() const;
    /// Appends the surface in world space, three corners to a triangle; `Cross(b - a, c - a)` points outward.
    void AppendTriangles(std::vector<Vec3>& corners) const;

    /// Sends the exits of everything that this shape touches, at once. What it still touches at the next step enters
    /// anew.
    void EndContacts();

    /// The shape in world space, for the physics itself.
    virtual Convex WorldShape() const = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnNodeChanged(NodeChange change) override;
    void OnFieldsAnimated() override { ShapeChanged(); }

    void ShapeChanged();
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        ShapeChanged();
    }

private:
    friend class RigidBody;

    /// Enters the world anew, in the role that it has now.
    void Place();
    void Withdraw();

    Vec3 _center;
    bool _isTrigger = false;

    bool _isPlaced = false;
    /// Set while the collider is placed, unless it is the shape of a piece of debris.
    Proxy* _proxy = nullptr;
};

}  // namespace engine
