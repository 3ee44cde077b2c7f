/*
 * Draws a sprite as up to nine quads, cut along both axes by its borders. The bounds and the
 * drawing both start from `LocalRect`, so they agree on size, pivot and flip. `Draw` works out the
 * cuts twice, over the drawn size for positions and over the sprite's own size for texture
 * coordinates, and pairs them by index. A simple sprite goes the same way with zero borders, which
 * leaves only the middle quad.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

/// Where the cuts of a nine-slice lie along one axis, as shares of the length. Borders that do not fit shrink alike.
std::array<float, 4> Cuts(float low, float high, float length) {
    // Borders of 1 and 1 cut a length of 4 at 0.25 and 0.75. A length of 1 is cut twice at 0.5, so
    // the middle vanishes. The tiny minimum prevents a division by zero.
    const float whole = std::max({std::abs(length), low + high, 1e-6f});
    return {0, low / whole, 1 - high / whole, 1};
}

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::_sprite);
    type.Field("color", &SpriteRenderer::_color);
    type.Field("flipX", &SpriteRenderer::FlipX);
    type.Field("drawMode", &SpriteRenderer::DrawMode);
    type.Field("size", &SpriteRenderer::Size);
}

Rect SpriteRenderer::LocalRect() const {
    if (!_sprite) return {};
    Vec2 size = DrawMode == DrawModeType::Sliced ? Size : _sprite->Size() / _sprite->PixelsPerUnit();
    // A negative width mirrors about the pivot: width 2 with pivot 0.25 runs from 0.5 to -1.5
    // instead of from -0.5 to 1.5.
    if (FlipX) size.x = -size.x;
    return Rect::FromMinMax(-size * _sprite->Pivot(), size * (1.f - _sprite->Pivot()));
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect rect = LocalRect();
    // The width of a flipped rect is negative, and a box needs its absolute value.
    return TransformBounds(Bounds::FromCenter(Vec3(rect.Center(), 0), Vec3(glm::abs(rect.Size()), 0)),
                           GetNode().WorldMatrix());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite || _color.a <= 0) return;
    const Rect rect = LocalRect(), uvs = _sprite->UVs();
    const Vec4 border = DrawMode == DrawModeType::Sliced ? _sprite->Border() : Vec4();
    // Borders are in pixels of the sprite; this turns them into the node's units.
    const Vec4 reach = border / _sprite->PixelsPerUnit();
    const auto xs = Cuts(reach.x, reach.z, rect.width), us = Cuts(border.x, border.z, _sprite->Size().x);
    const auto ys = Cuts(reach.y, reach.w, rect.height), vs = Cuts(border.y, border.w, _sprite->Size().y);
    const auto corner = [&](int column, int row) {
        return Vertex{GetNode().TransformPoint(Vec3(rect.Min() + rect.Size() * Vec2(xs[column], ys[row]), 0)),
                      uvs.Min() + uvs.Size() * Vec2(us[column], vs[row]), _color};
    };

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Strips without extent, as from a missing border, add no quad.
            if (xs[column] >= xs[column + 1] || ys[row] >= ys[row + 1]) continue;
            const std::span<Vertex> quad = list.AddQuads(Style(&_sprite->GetTexture()), 1);
            quad[0] = corner(column, row);
            quad[1] = corner(column, row + 1);
            quad[2] = corner(column + 1, row + 1);
            quad[3] = corner(column + 1, row);
        }
    }
}

}  // namespace engine
