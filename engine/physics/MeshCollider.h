#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A shape given by vertices: their convex hull, or else the triangles themselves, as for flat ground.
/// A trigger always acts as its hull.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    /// Three indices to a triangle. Their winding does not matter to contacts and queries; a hull needs none.
    const std::vector<int>& Triangles() const { return _triangles; }
    /// A mesh whose indices do not fit is logged and left without triangles.
    void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
    void SetConvex(bool convex) { Change(_convex, convex); }

    Convex WorldShape() const override;
    void Validate(Reader& reader) const override;

private:
    bool HasSoundIndices() const;

    std::vector<Vec3> _vertices;
    std::vector<int> _triangles;
    bool _convex = false;

    /// What the last `WorldShape` points into.
    mutable std::vector<Vec3> _worldPoints;
};

}  // namespace engine
