#pragma once

#include <memory>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/core/Bounds.h"
#include "engine/render/textures/Bitmap.h"

namespace engine {

struct GpuMesh;

/// Triangles and what their corners carry. Only positions and indices are needed; the other lists are empty or as long
/// as the positions. A triangle (a, b, c) faces along cross(b - a, c - a): clockwise, seen from its front.
struct MeshData {
    /// How a vertex answers light, and which bone moves it. Bone 0 is the renderer's own node.
    struct Finish {
        std::uint8_t Gloss = 0, Glow = 0, Sway = 0, Bone = 0;
    };

    /// Keeps the memory.
    void Clear();
    /// Adds the other's triangles, moved by the matrix. A mirroring matrix keeps them facing outward.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1));

    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    std::vector<Vec2> UVs;
    std::vector<Color32> Colors;
    std::vector<Finish> Finishes;
    std::vector<int> Indices;
};

/// A shape to draw or collide with. In content, meshes are models (docs/content/models.md).
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh() override;

    const MeshData& Geometry() const;
    /// The geometry to change. Ask again for each change: bounds and device copy are renewed at their next use.
    MeshData& Edit();

    std::span<const Vec3> Vertices() const { return Geometry().Positions; }
    std::span<const int> Triangles() const { return Geometry().Indices; }
    const Bounds& GetBounds() const;
    /// For bones 1 and up: from the mesh's space into the bone's at rest.
    virtual std::span<const Mat4> BindPoses() const { return {}; }

    /// The same shape and bones, with as many triangles as suit a view of so many pixels to a unit, if it has a choice.
    virtual const Mesh& SeenAt(float /*pixelsPerUnit*/) const { return *this; }

    /// Grows with every `Edit`.
    int Revision() const { return _revision; }
    /// For the device: uploads what has changed.
    GpuMesh& Gpu() const;

protected:
    /// For a mesh that makes its own geometry, at first need.
    virtual void Build(MeshData&) const {}

private:
    mutable MeshData _data;
    mutable Bounds _bounds;
    mutable std::unique_ptr<GpuMesh> _gpu;
    mutable bool _built = false, _hasBounds = false;
    int _revision = 0;
};

}  // namespace engine
