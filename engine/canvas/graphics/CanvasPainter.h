#pragma once

#include "engine/canvas/CanvasStack.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Takes a graphic's shapes in its node's space, and places, fades and clips them. Clipping cuts the geometry itself,
/// so it works with every material and in the world too.
class CanvasPainter {
public:
    struct Corner {
        Vec2 Position, UV;
        Color Shade = Color::White;
    };

    CanvasPainter(DrawList& list, const CanvasStack& stack) : _list(list), _stack(stack) {}

    /// No material is the interface's own.
    void Begin(const Node& node, const CanvasStack::Inherited& state, const Material* material);
    /// Until the next `Begin`, shapes are shifted and drawn in this one colour.
    void MakeSilhouette(Color color, Vec2 shift);

    /// No texture is plain white.
    void Quad(const Rect& rect, const Texture* texture, const Rect& uvs, Color color);
    /// Whether an area of that size had better be drawn by `Blend` than from a texture.
    bool PrefersPlain(const Rect& rect) const;
    /// From one colour at the bottom to another at the top.
    void Blend(const Rect& rect, Color bottom, Color top, Color color);
    /// Three or four corners of a convex shape.
    void Polygon(std::span<const Corner> corners, const Texture* texture, Color color);
    /// The shape is where the distance in the texture's alpha lies above `edge`.
    void Glyph(const Rect& rect, const Texture& atlas, const Rect& uvs, Color color, float edge);

private:
    void Emit(std::span<const Corner> corners, const Texture* texture, Color color, float edge);

    DrawList& _list;
    const CanvasStack& _stack;
    const CanvasStack::Inherited* _state = nullptr;
    const Material* _material = nullptr;
    Mat4 _toWorld;
    std::optional<Color> _silhouette;
};

}  // namespace engine
