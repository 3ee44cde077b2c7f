/*
 * Builds a closed slice mesh from the angle, radius and height and hands it to the node's mesh
 * collider. Creation and each real change of size go through the same full rebuild, and the index
 * list relies on the vertex order used there.
 */
#include "toolkit/physics/ConeCollider.h"

namespace toolkit {

using namespace engine;

namespace {

constexpr float DegreesPerArcPoint = 12.5f;
constexpr float SameSize = 1e-6f;

/// Each face is its apex followed by its arc; the top face comes first.
std::vector<int> SliceTriangles(int perFace) {
    std::vector<int> indices;
    for (int c = 2; c < perFace; ++c) indices.insert(indices.end(), {c, c - 1, 0});
    // Wound opposite to the top fan, so that the two faces look away from each other.
    for (int c = 2; c < perFace; ++c) indices.insert(indices.end(), {perFace + c, perFace, perFace + c - 1});
    // Wraps from the last arc point to the apex, so the walls cover both straight sides as well as
    // the arc. With 4 points per face this makes 12 triangles in all.
    const auto next = [&](int k) { return (k + 1) % perFace; };
    for (int k = 0; k < perFace; ++k) indices.insert(indices.end(), {k, next(k), perFace + next(k)});
    for (int k = 0; k < perFace; ++k) indices.insert(indices.end(), {k, perFace + next(k), perFace + k});
    return indices;
}

}  // namespace

void ConeCollider::Describe(Type<ConeCollider>& type) {
    type.Requires<MeshCollider>();
    type.Field("_center", &ConeCollider::_center);
    type.Field("_angle", &ConeCollider::_angle).Between(0, 360);
    type.Field("_radius", &ConeCollider::_radius).AtLeast(0);
    type.Field("_height", &ConeCollider::_height).AtLeast(0);
    type.Field("_direction", &ConeCollider::_direction);
}

void ConeCollider::Resize(float& dimension, float value) {
    // Differences this small skip the rebuild, which also leaves the trigger flag as it was set.
    if (std::abs(dimension - value) <= SameSize) return;
    dimension = value;
    UpdateMeshCollider();
}

MeshCollider& ConeCollider::Mesh() {
    if (!_meshCollider) _meshCollider = GetComponent<MeshCollider>();
    return *_meshCollider;
}

void ConeCollider::UpdateMeshCollider() {
    // 30 degrees gives 3 points. At least 2 are needed, since the yaw step divides by one less
    // than the count.
    const int arcPoints = std::max(2, CeilToInt(_angle / DegreesPerArcPoint));
    const Quat turn = Euler(_direction == Direction::ZAxis ? 90 : 0, 0, _direction == Direction::XAxis ? 90 : 0);
    std::vector<Vec3> vertices;
    for (const Vec3& apex : {Up * _height / 2.f, -Up * _height / 2.f}) {
        vertices.push_back(turn * apex + _center);
        for (int i = 0; i < arcPoints; ++i) {
            // Centers the arc on forward: 30 degrees with 3 points gives -15, 0 and 15.
            const float yaw = _angle / static_cast<float>(arcPoints - 1) * static_cast<float>(i) - _angle / 2;
            // The center is added after the turn, so the direction never moves it.
            vertices.push_back(turn * (apex + DirectionOfYaw(yaw) * _radius) + _center);
        }
    }
    // The extra one counts the apex that leads each face.
    Mesh().SetMesh(std::move(vertices), SliceTriangles(arcPoints + 1));
    Mesh().SetConvex(true);
    Mesh().SetIsTrigger(true);
}

}  // namespace toolkit
