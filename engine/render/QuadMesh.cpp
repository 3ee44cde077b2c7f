/*
 * Takes the four texture corners as a unit square, centres it on the origin and scales it by the
 * size from content.
 */
#include "engine/render/QuadMesh.h"

namespace engine {

void QuadMesh::Describe(Type<QuadMesh>& type) {
    type.Base<Mesh>();
    type.Field("size", &QuadMesh::_size).Above(0);
}

void QuadMesh::Build(MeshData& data) const {
    data.UVs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // With size 10, the texture corner (0, 1) lands at (-5, 0, 5).
    for (const Vec2& uv : data.UVs) data.Positions.push_back(Vec3(uv.x - 0.5f, 0, uv.y - 0.5f) * _size);
    data.Normals.assign(data.Positions.size(), Up);
    data.Indices = {0, 1, 2, 0, 2, 3};
}

}  // namespace engine
