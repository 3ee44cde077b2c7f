/*
 * Turns a mesh's vertices and indices into a world-space Convex: one hull, or separate triangles.
 * SetMesh and Validate both check the indices, and WorldShape relies on them when it builds
 * triangles. The shape it answers is good until its next call on the same collider, which
 * overwrites the points.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/Convex.h"

namespace engine {
namespace {
constexpr std::string_view IndexRule = "a mesh collider's triangles must be threes of indices into its vertices";
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("vertices", &MeshCollider::_vertices);
    type.Field("triangles", &MeshCollider::_triangles);
    type.Field("convex", &MeshCollider::_convex);
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    if (!HasSoundIndices()) {
        Log::Error("{}: {}", GetNode().Path(), IndexRule);
        // The vertices stay, which is enough for a hull.
        _triangles.clear();
    }
    ShapeChanged();
}

bool MeshCollider::HasSoundIndices() const {
    // An empty list passes; with 4 vertices an index of 4 fails, as does a list of 7.
    return _triangles.size() % 3 == 0 &&
           std::ranges::all_of(_triangles, [&](int index) { return index >= 0 && index < std::ssize(_vertices); });
}

void MeshCollider::Validate(Reader& reader) const {
    if (!HasSoundIndices()) reader.Error(IndexRule);
}

Convex MeshCollider::WorldShape() const {
    const bool isHull = _convex || IsTrigger();
    const Mat4& matrix = GetNode().WorldMatrix();
    Convex shape{isHull ? Convex::KindType::Hull : Convex::KindType::Triangles};
    _worldPoints.resize(isHull ? _vertices.size() : _triangles.size());
    for (std::size_t i = 0; i < _worldPoints.size(); ++i) {
        _worldPoints[i] = Vec3(matrix * Vec4(_vertices.at(isHull ? i : _triangles[i]) + Center(), 1));
    }
    // Triangles keep their exact corners, so that neighbouring meshes meet without a crack.
    if (isHull) {
        // Hull points are held relative to their mean: x at 2 and 4 gives a centre of 3 and points
        // at -1 and 1. Without vertices the loop does not run, so nothing is divided by 0.
        for (const Vec3& point : _worldPoints) shape.Center += point / static_cast<float>(_worldPoints.size());
        for (Vec3& point : _worldPoints) point -= shape.Center;
    }
    shape.Points = _worldPoints;
    return shape;
}

}  // namespace engine
