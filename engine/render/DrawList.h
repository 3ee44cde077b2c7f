#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/render/materials/RenderState.h"
#include "engine/render/textures/Bitmap.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class PropertyBlock;
class Texture;

/// A corner of geometry that is made anew each frame. Shaders see a_Position, a_UV, a_Color and a_Extra.
struct Vertex {
    Vec3 Position;
    Vec2 UV;
    Color32 Tint{255, 255, 255, 255};
    /// Free for the shader.
    Vec4 Extra;
};

/// What geometry is drawn with. Whatever it points at must live until the frame is drawn.
struct DrawStyle {
    /// Null is `Material::Default`.
    const Material* Surface = nullptr;
    /// Takes the place of "_MainTex".
    const Texture* Picture = nullptr;
    const PropertyBlock* Properties = nullptr;
    /// In pixels of the target, from the bottom left.
    std::optional<Rect> Clip;
    /// Takes the place of the material's.
    std::optional<StencilState> Stencil;
};

/// Takes what one camera, or the overlay, is to draw. Positions are in the world; in the overlay, in screen pixels.
///
/// Add each thing by itself: things of an equal style become one draw wherever that does not change the picture, across
/// renderers too. What is added after one `Sort` keeps its order within a queue; the overlay keeps all of its order.
class DrawList {
public:
    /// Null in the overlay and in post-render calls.
    const Camera* GetCamera() const { return _camera; }
    /// Places what is added next among the camera's other things. It is called for a `Renderer` before its `Draw`.
    void Sort(int sortingOrder, Vec3 position);

    /// Indices count from the first of these vertices.
    void Add(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Room for so many quads, to be filled in before the next call: bottom left, top left, top right, bottom right.
    std::span<Vertex> AddQuads(const DrawStyle& style, int count);
    /// Room for a band of so many pairs of vertices, each pair across the band.
    std::span<Vertex> AddStrip(const DrawStyle& style, int pairs);
    /// A line in the plane z = 0: for the overlay and post-render calls.
    void AddLine(Vec2 from, Vec2 to, Color color, float width = 1);

    struct MeshOptions {
        bool CastsShadows = false, ReceivesShadows = false;
        /// The part of the mesh to draw. A negative count is all of it.
        int FirstIndex = 0, IndexCount = -1;
    };
    /// One matrix for each bone of the mesh, the object's own first. `bounds` is in the world.
    void AddMesh(const DrawStyle& style, const Mesh& mesh, std::span<const Mat4> matrices, const Bounds& bounds,
                 const MeshOptions& options);

    /// The rest is for the renderer itself.
    struct Item {
        DrawStyle Style;
        /// Null for geometry in the list's own buffers.
        const Mesh* Shape = nullptr;
        MeshOptions Options;
        int FirstVertex = 0, VertexCount = 0, FirstMatrix = 0, MatrixCount = 0;
        int Queue = 0, SortingOrder = 0;
        float Depth = 0;
        Bounds Box;
    };
    void Begin(const Camera* camera);
    /// What is added is seen from the sun, not from the camera.
    bool IsForShadows = false;
    std::span<const Item> Items() const { return _items; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }
    std::span<const Mat4> Matrices() const { return _matrices; }

private:
    Item& NewItem(const DrawStyle& style);
    std::span<Vertex> Reserve(const DrawStyle& style, int vertexCount, int indexCount);

    const Camera* _camera = nullptr;
    Vec3 _eye, _forward;
    int _sortingOrder = 0;
    float _depth = 0;
    std::vector<Item> _items;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Mat4> _matrices;
};

}  // namespace engine
