#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/device/GpuResource.h"

namespace engine {

/// Vertices and indices on the device: a mesh's, or a draw list's.
struct GpuMesh : GpuResource {
    GpuMesh();
    ~GpuMesh();

    void Upload(const MeshData& data);
    void Upload(std::span<const Vertex> vertices, std::span<const int> indices);
    /// Takes the vertices of this mesh, and the indices of that one.
    void Bind(const GpuMesh& indices) const;

    int Revision = -1;

private:
    unsigned _layout = 0, _vertices = 0, _indices = 0;
};

}  // namespace engine
