/*
 * Holds triangles and renews what derives from them only when asked. Geometry builds the data at
 * first need; Edit drops the bounds and raises the revision, which GetBounds and Gpu act on at
 * their next call. Append merges one set of triangles into another.
 */
#include "engine/render/Mesh.h"

#include "engine/render/device/GpuMesh.h"

namespace engine {
namespace {

/// Appends one of the lists that a mesh may leave empty; the side that has none is filled in.
template <class T>
void AppendOptional(std::vector<T>& to, std::size_t toCount, const std::vector<T>& from, std::size_t fromCount,
                    T fill) {
    if (to.empty() && from.empty()) return;
    // With 3 old vertices without normals and 4 new ones with them, 3 fills come first and the
    // list ends at 7.
    to.resize(toCount, fill);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(toCount + fromCount, fill);
}

}  // namespace

void MeshData::Clear() {
    Positions.clear();
    Normals.clear();
    UVs.clear();
    Colors.clear();
    Finishes.clear();
    Indices.clear();
}

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    const std::size_t first = Positions.size(), count = other.Positions.size();
    for (const Vec3& position : other.Positions) Positions.emplace_back(matrix * Vec4(position, 1));
    AppendOptional(Normals, first, other.Normals, count, Up);
    AppendOptional(UVs, first, other.UVs, count, Vec2());
    AppendOptional(Colors, first, other.Colors, count, Color32(Color::White));
    AppendOptional(Finishes, first, other.Finishes, count, Finish());

    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const bool mirrors = Dot(Cross(x, y), z) < 0;
    // Cross products of the columns keep normals perpendicular under uneven scale and, unlike an
    // inverse, need no division. Mirroring flips their sign, which is undone here.
    const glm::mat3 normalMatrix = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (mirrors ? -1.f : 1.f);
    for (std::size_t i = first; i < Normals.size(); ++i) {
        const Vec3 normal = normalMatrix * Normals[i];
        Normals[i] = SqrLength(normal) > 0 ? glm::normalize(normal) : Up;
    }
    for (std::size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
        // Mirroring reverses the winding, so corners (0, 1, 2) go in as (0, 2, 1).
        for (const int corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2}) {
            Indices.push_back(static_cast<int>(first) + other.Indices[i + corner]);
        }
    }
}

void Mesh::Describe(Type<Mesh>&) {}

Mesh::Mesh() = default;
Mesh::Mesh(MeshData data) : _data(std::move(data)), _built(true) {}
Mesh::~Mesh() = default;

const MeshData& Mesh::Geometry() const {
    // The flag is set before Build runs, so a Build that asks for the geometry does not start
    // another.
    if (!std::exchange(_built, true)) Build(_data);
    return _data;
}

MeshData& Mesh::Edit() {
    // Builds first, or a later Build would run over the edits.
    Geometry();
    _hasBounds = false;
    ++_revision;
    return _data;
}

const Bounds& Mesh::GetBounds() const {
    if (!std::exchange(_hasBounds, true)) {
        const std::span<const Vec3> positions = Vertices();
        _bounds = positions.empty() ? Bounds() : Bounds{positions[0], positions[0]};
        for (const Vec3& position : positions) _bounds.Encapsulate(position);
    }
    return _bounds;
}

GpuMesh& Mesh::Gpu() const {
    if (!_gpu || !_gpu->IsLive()) _gpu = std::make_unique<GpuMesh>();
    // A new GpuMesh has to start with a revision that differs from the mesh's, or nothing is
    // uploaded.
    if (std::exchange(_gpu->Revision, _revision) != _revision) _gpu->Upload(Geometry());
    return *_gpu;
}

}  // namespace engine
