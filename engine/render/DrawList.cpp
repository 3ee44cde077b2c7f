/*
 * Collects what is to be drawn as items that refer to shared vertex, index and matrix buffers.
 * Begin empties the list and sets the viewpoint, and Sort sets the order and depth that each later
 * item copies. Loose geometry goes through Reserve, which opens an item and makes room for its
 * vertices; the caller then pushes exactly as many indices as it announced. A mesh is kept as a
 * pointer, with its matrices copied.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/materials/Material.h"

namespace engine {

void DrawList::Begin(const Camera* camera) {
    _camera = camera;
    _eye = camera ? camera->GetNode().Position() : Vec3();
    _forward = camera ? camera->GetNode().Forward() : Vec3();
    _sortingOrder = 0;
    _depth = 0;
    _items.clear();
    _vertices.clear();
    _indices.clear();
    _matrices.clear();
}

void DrawList::Sort(int sortingOrder, Vec3 position) {
    _sortingOrder = sortingOrder;
    // Depth runs along the view direction. Without a camera the direction is zero, and so is the
    // depth.
    _depth = IsFinite(position) ? Dot(position - _eye, _forward) : 0;
}

void DrawList::Add(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    // Taken before Reserve grows the buffer: with 8 vertices already there, the caller's index 2
    // becomes 10.
    const int first = static_cast<int>(_vertices.size());
    std::ranges::copy(vertices,
                      Reserve(style, static_cast<int>(vertices.size()), static_cast<int>(indices.size())).begin());
    for (const int index : indices) _indices.push_back(first + index);
}

std::span<Vertex> DrawList::AddQuads(const DrawStyle& style, int count) {
    if (count <= 0) return {};
    const int first = static_cast<int>(_vertices.size());
    // Reserve comes before the indices, because it notes the present end of the index buffer as
    // the item's first index.
    const std::span<Vertex> vertices = Reserve(style, count * 4, count * 6);
    for (int quad = 0; quad < count; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + quad * 4 + corner);
    }
    return vertices;
}

std::span<Vertex> DrawList::AddStrip(const DrawStyle& style, int pairs) {
    if (pairs <= 0) return {};
    const int first = static_cast<int>(_vertices.size());
    // Each two neighbouring pairs make a quad: 3 pairs are 6 vertices and 2 * 6 = 12 indices.
    const std::span<Vertex> vertices = Reserve(style, pairs * 2, (pairs - 1) * 6);
    for (int pair = 0; pair + 1 < pairs; ++pair) {
        // Vertices 0 and 1 are one pair and 2 and 3 the next, so the quad's rim runs 0, 1, 3, 2.
        for (const int corner : {0, 1, 3, 0, 3, 2}) _indices.push_back(first + pair * 2 + corner);
    }
    return vertices;
}

void DrawList::AddLine(Vec2 from, Vec2 to, Color color, float width) {
    const Vec2 along = Normalized(to - from);
    // Half the width to the left of the line's direction, which puts the corners in the order that
    // AddQuads expects.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    const Vec2 corners[] = {from - side, from + side, to + side, to - side};
    const std::span<Vertex> quad = AddQuads({}, 1);
    for (int i = 0; i < 4; ++i) quad[i] = {.Position = Vec3(corners[i], 0), .Tint = color};
}

void DrawList::AddMesh(const DrawStyle& style, const Mesh& mesh, std::span<const Mat4> matrices, const Bounds& bounds,
                       const MeshOptions& options) {
    if (mesh.Triangles().empty() || matrices.empty()) return;
    Item& item = NewItem(style);
    item.Shape = &mesh;
    item.Options = options;
    item.FirstMatrix = static_cast<int>(_matrices.size());
    item.MatrixCount = static_cast<int>(matrices.size());
    item.Box = bounds;
    _matrices.insert(_matrices.end(), matrices.begin(), matrices.end());
}

DrawList::Item& DrawList::NewItem(const DrawStyle& style) {
    Item& item = _items.emplace_back(Item{.Style = style, .SortingOrder = _sortingOrder, .Depth = _depth});
    if (!style.Surface) item.Style.Surface = Material::Default();
    // An empty block counts as none, so that it does not set this style apart from one without a
    // block.
    if (style.Properties && style.Properties->IsEmpty()) item.Style.Properties = nullptr;
    item.Queue = item.Style.Surface ? item.Style.Surface->Queue() : RenderQueue::Transparent;
    return item;
}

std::span<Vertex> DrawList::Reserve(const DrawStyle& style, int vertexCount, int indexCount) {
    Item& item = NewItem(style);
    item.FirstVertex = static_cast<int>(_vertices.size());
    item.VertexCount = vertexCount;
    item.Options.FirstIndex = static_cast<int>(_indices.size());
    item.Options.IndexCount = indexCount;
    _vertices.resize(_vertices.size() + vertexCount);
    // The span points into _vertices, which may move when it next grows.
    return std::span(_vertices).last(vertexCount);
}

}  // namespace engine
