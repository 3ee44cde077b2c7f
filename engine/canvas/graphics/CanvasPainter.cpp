/*
 * Turns a graphic's rectangles, polygons and glyphs into clipped quads in world space and adds
 * them to the draw list. Begin must come first, as Emit reads the matrix, the material and the
 * inherited state that it sets; the state is kept by pointer and must outlive the painting.
 * MakeSilhouette comes after Begin, which clears it. All the shapes then pass through Emit for
 * tint, clipping and output.
 */
#include "engine/canvas/graphics/CanvasPainter.h"

#include "engine/assets/Content.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

/// In the canvas's units. Reading a texture is most of a pixel's cost, but leaving it out takes a draw of its own.
constexpr float LeastPlainArea = 250 * 250;

const Material* InterfaceMaterial(bool isPlain) {
    static Ref<Material> textured, plain;
    Ref<Material>& material = isPlain ? plain : textured;
    // Looked up at first use, and again whenever the reference is empty.
    if (!material) material = Content::Find<Material>(isPlain ? "materials/interface-plain" : "materials/interface");
    return material;
}

std::array<CanvasPainter::Corner, 4> CornersOf(const Rect& rect, const Rect& uvs) {
    const Vec2 low = rect.Min(), high = rect.Max(), uvLow = uvs.Min(), uvHigh = uvs.Max();
    // The corners go round the edge, as Cut and the fan in Emit need neighbours to follow one
    // another.
    return {
        {{low, uvLow}, {{low.x, high.y}, {uvLow.x, uvHigh.y}}, {high, uvHigh}, {{high.x, low.y}, {uvHigh.x, uvLow.y}}}};
}

/// Keeps the part of a convex shape that lies on the inner side of the plane.
void Cut(std::vector<Vertex>& shape, Vec4 plane) {
    const auto depth = [&](const Vertex& vertex) { return glm::dot(plane, Vec4(vertex.Position, 1)); };
    // A shape wholly inside needs no copy. An empty one also returns here, so nothing is left to
    // do once a plane has cut all away.
    if (std::ranges::all_of(shape, [&](const Vertex& vertex) { return depth(vertex) >= 0; })) return;

    static std::vector<Vertex> kept;
    kept.clear();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vertex &from = shape[i], &to = shape[(i + 1) % shape.size()];
        const float fromDepth = depth(from), toDepth = depth(to);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // The two ends lie on different sides here, so the divisor is never zero. Depths of 3 and
        // -1 give 0.75, three quarters of the way along the edge.
        const float t = fromDepth / (fromDepth - toDepth);
        const Color32 tint = Lerp(from.Tint.ToColor(), to.Tint.ToColor(), t);
        kept.push_back({Lerp(from.Position, to.Position, t), Lerp(from.UV, to.UV, t), tint, from.Extra});
    }
    shape.swap(kept);
}

}  // namespace

void CanvasPainter::Begin(const Node& node, const CanvasStack::Inherited& state, const Material* material) {
    _state = &state;
    _material = material;
    _toWorld = state.Nudge == CanvasStack::None ? node.WorldMatrix() : _stack.Nudges[state.Nudge] * node.WorldMatrix();
    _silhouette.reset();
}

void CanvasPainter::MakeSilhouette(Color color, Vec2 shift) {
    _silhouette = color;
    // Shifts the origin within the node's own space, so the copy follows the node's rotation and
    // scale.
    _toWorld[3] = _toWorld * Vec4(shift, 0, 1);
}

void CanvasPainter::Quad(const Rect& rect, const Texture* texture, const Rect& uvs, Color color) {
    if (rect.width > 0 && rect.height > 0) Emit(CornersOf(rect, uvs), texture, color, 0);
}

bool CanvasPainter::PrefersPlain(const Rect& rect) const {
    // A graphic with its own material keeps it. Otherwise 300 by 200 still takes the texture, and
    // 300 by 250 is drawn plain.
    return !_material && rect.width * rect.height >= LeastPlainArea;
}

void CanvasPainter::Blend(const Rect& rect, Color bottom, Color top, Color color) {
    std::array<Corner, 4> corners = CornersOf(rect, {});
    for (Corner& corner : corners) corner.Shade = corner.Position.y == rect.y ? bottom : top;
    Emit(corners, nullptr, color, 0);
}

void CanvasPainter::Polygon(std::span<const Corner> corners, const Texture* texture, Color color) {
    Emit(corners, texture, color, 0);
}

void CanvasPainter::Glyph(const Rect& rect, const Texture& atlas, const Rect& uvs, Color color, float edge) {
    Emit(CornersOf(rect, uvs), &atlas, color, edge);
}

void CanvasPainter::Emit(std::span<const Corner> corners, const Texture* texture, Color color, float edge) {
    // The graphic's own colour gives way, but its alpha still counts, so the shadow of a faded
    // graphic fades too.
    if (_silhouette) color = _silhouette->WithAlpha(_silhouette->a * color.a);
    color.a *= _state->Alpha;
    // Letters keep their colour on a grey control: a price in red says why it is grey. See shaders/interface.
    const Vec4 extra(edge, _silhouette ? 1 : 0, _state->IsGrey && edge == 0 ? 1 : 0, 0);

    static std::vector<Vertex> shape;
    shape.clear();
    for (const Corner& corner : corners) {
        // A silhouette takes only the alpha of a corner's shade, which keeps a blend from
        // colouring it.
        const Color32 tint = _silhouette ? color.WithAlpha(color.a * corner.Shade.a) : color * corner.Shade;
        shape.push_back({Vec3(_toWorld * Vec4(corner.Position, 0, 1)), corner.UV, tint, extra});
    }
    // Goes from the innermost clip outwards, so only what lies inside them all remains.
    for (int clip = _state->Clip; clip != CanvasStack::None; clip = _stack.Clips[clip].Outer) {
        for (const Vec4& plane : _stack.Clips[clip].Planes) Cut(shape, plane);
    }

    // A fan of quads; the last may have two corners in one place.
    const DrawStyle style{.Surface = _material ? _material : InterfaceMaterial(!texture),
                          .Picture = texture ? texture : &Texture::White()};
    // Five corners make the quads 0 1 2 3 and 0 3 4 4. Fewer than three draw nothing.
    for (std::size_t i = 1; i + 1 < shape.size(); i += 2) {
        const std::span<Vertex> quad = _list.AddQuads(style, 1);
        quad[0] = shape[0];
        quad[1] = shape[i];
        quad[2] = shape[i + 1];
        quad[3] = shape[std::min(i + 2, shape.size() - 1)];
    }
}

}  // namespace engine
