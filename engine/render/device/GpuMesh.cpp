/*
 * Puts vertices and indices into GL buffers and records in a vertex array where each attribute
 * lies. One Upload weaves a mesh's separate lists into whole vertices; the other takes ready
 * vertices, for data that is replaced often. Bind comes before a draw and can pair one mesh's
 * vertices with another's indices.
 */
#include "engine/render/device/GpuMesh.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// As the shaders' prelude numbers them.
enum Attribute { PositionAttribute, NormalAttribute, UVAttribute, ColorAttribute, ExtraAttribute };

struct MeshVertex {
    Vec3 Position, Normal;
    Vec2 UV;
    Color32 Tint;
    MeshData::Finish Finish;
};

// Whatever is not float is normalised, so a byte of 255 reaches the shader as 1. GL ties the
// attribute to the array buffer bound at this moment, so Fill must come first.
void Point(Attribute attribute, int count, GLenum type, int stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

// Lets a mesh leave lists out or short: with 8 positions and no colours, all 8 vertices come out
// white.
template <class T>
T ItemOr(const std::vector<T>& items, std::size_t index, T otherwise) {
    return index < items.size() ? items[index] : otherwise;
}

}  // namespace

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
}

GpuMesh::~GpuMesh() {
    // After the device has closed, these names could belong to a newer device's objects.
    if (!IsLive()) return;
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void GpuMesh::Upload(const MeshData& data) {
    static std::vector<MeshVertex> vertices;
    vertices.clear();
    for (std::size_t i = 0; i < data.Positions.size(); ++i) {
        vertices.push_back({data.Positions[i], ItemOr(data.Normals, i, Up), ItemOr(data.UVs, i, {}),
                            ItemOr(data.Colors, i, Color32(Color::White)), ItemOr(data.Finishes, i, {})});
    }
    // Must come before the fills: the vertex array remembers the element buffer, and another
    // mesh's array might still be bound.
    glBindVertexArray(_layout);
    Fill<MeshVertex>(GL_ARRAY_BUFFER, _vertices, vertices, GL_STATIC_DRAW);
    Fill<int>(GL_ELEMENT_ARRAY_BUFFER, _indices, data.Indices, GL_STATIC_DRAW);
    constexpr int stride = sizeof(MeshVertex);
    Point(PositionAttribute, 3, GL_FLOAT, stride, offsetof(MeshVertex, Position));
    Point(NormalAttribute, 3, GL_FLOAT, stride, offsetof(MeshVertex, Normal));
    Point(UVAttribute, 2, GL_FLOAT, stride, offsetof(MeshVertex, UV));
    Point(ColorAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, Tint));
    Point(ExtraAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, Finish));
}

// Normals are not set here, so a shader that reads them gets the attribute's constant value. Extra
// is four floats, where a mesh's Finish is four bytes.
void GpuMesh::Upload(std::span<const Vertex> vertices, std::span<const int> indices) {
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, vertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STREAM_DRAW);
    constexpr int stride = sizeof(Vertex);
    Point(PositionAttribute, 3, GL_FLOAT, stride, offsetof(Vertex, Position));
    Point(UVAttribute, 2, GL_FLOAT, stride, offsetof(Vertex, UV));
    Point(ColorAttribute, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, Tint));
    Point(ExtraAttribute, 4, GL_FLOAT, stride, offsetof(Vertex, Extra));
}

void GpuMesh::Bind(const GpuMesh& indices) const {
    glBindVertexArray(_layout);
    // Set on every call, because the vertex array still holds the indices of its last Bind or
    // Upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices._indices);
}

}  // namespace engine
