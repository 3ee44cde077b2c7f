#pragma once

#include "engine/physics/MeshCollider.h"

namespace toolkit {

/// Shapes its node's mesh collider as a trigger in the form of a slice of a cylinder, opening forward.
class ConeCollider : public engine::Component {
public:
    enum class Direction { XAxis, YAxis, ZAxis };

    static void Describe(engine::Type<ConeCollider>& type);

    /// The opening, in degrees.
    float Angle() const { return _angle; }
    void SetAngle(float angle) { Resize(_angle, angle); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Resize(_radius, radius); }
    /// Every rebuild makes it a trigger again.
    bool IsTrigger() { return Mesh().IsTrigger(); }
    void SetIsTrigger(bool isTrigger) { Mesh().SetIsTrigger(isTrigger); }

    void UpdateMeshCollider();

private:
    void OnCreate() override { UpdateMeshCollider(); }
    void Resize(float& dimension, float value);
    engine::MeshCollider& Mesh();

    engine::Vec3 _center;
    float _angle = 30;
    float _radius = 2;
    float _height = 1;
    Direction _direction = Direction::YAxis;

    engine::Ref<engine::MeshCollider> _meshCollider;
};

}  // namespace toolkit
