/*
 * Draws a sprite or plain rectangle as a grid of three by three slices, or as a fan of triangles
 * when the fill is radial. Paint first settles the area, then has each axis cut into positions and
 * matching UVs; a horizontal or vertical fill crops the cuts of one axis before the slices go to
 * the painter. The same path serves an image without borders or without a sprite, whose outer
 * slices merely have no size.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/canvas/graphics/CanvasPainter.h"
#include "engine/render/textures/Sprite.h"

namespace engine {

namespace {

/// The four cuts along one axis that make three slices.
struct Cuts {
    std::array<float, 4> Position, UV;

    /// Drops whatever lies outside the range.
    void Crop(float low, float high) {
        // UVAt must read the uncropped cuts, so they are copied before the loop overwrites them.
        // Cuts at 0, 0, 100, 100 with UVs 0, 0, 1, 1, cropped to 0..25, become 0, 0, 25, 25 with
        // UVs 0, 0, 0.25, 0.25.
        const Cuts whole = *this;
        for (std::size_t i = 0; i < Position.size(); ++i) {
            Position[i] = Clamp(Position[i], low, high);
            if (Position[i] != whole.Position[i]) UV[i] = whole.UVAt(Position[i]);
        }
    }

    float UVAt(float position) const {
        // A position on an inner cut counts as the middle slice. Within the outer cuts, a border
        // slice is thus picked only if it has some width, and its InverseLerp does not divide by
        // zero.
        const std::size_t slice = position < Position[1] ? 0 : position <= Position[2] ? 1 : 2;
        return Lerp(UV[slice], UV[slice + 1], InverseLerp(Position[slice], Position[slice + 1], position));
    }
};

Cuts CutsAlong(int axis, const Rect& rect, const Sprite* sprite, float borderScale) {
    const float low = rect.Min()[axis], high = rect.Max()[axis];
    if (!sprite) return {{low, low, high, high}, {0, 0, 1, 1}};

    // Border holds the low edges of x and y first and the high edges after them, hence the step of
    // 2.
    const Vec2 border(sprite->Border()[axis], sprite->Border()[axis + 2]);
    const Vec2 drawn = border * borderScale;
    const Rect uvs = sprite->UVs();
    const float uvLow = uvs.Min()[axis], uvHigh = uvs.Max()[axis];
    // The scale changes only the drawn border, not the part of the texture it shows. A border of
    // 10 on a sprite of 100 whose UVs run from 0.5 to 1 spans 0.05.
    const Vec2 uvBorder = border * (uvHigh - uvLow) / sprite->Size()[axis];
    return {{low, low + drawn.x, high - drawn.y, high}, {uvLow, uvLow + uvBorder.x, uvHigh - uvBorder.y, uvHigh}};
}

/// Borders that do not fit shrink together, on both axes, so that round corners stay round.
float FittingBorderScale(const Rect& rect, const Sprite& sprite, float scale) {
    for (const int axis : {0, 1}) {
        const float both = sprite.Border()[axis] + sprite.Border()[axis + 2];
        // Borders of 20 and 20 in a width of 30 lower the scale to 0.75. An axis without borders
        // is passed over, since it would divide by zero.
        if (both > 0) scale = std::min(scale, rect.Size()[axis] / both);
    }
    return scale;
}

// The largest rectangle of the given shape, centred: 200 by 100 inside 100 by 100 gives 100 by 50.
// Neither side of the shape may be 0.
Rect FitInside(const Rect& rect, Vec2 shape) {
    const Vec2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    return Rect::FromMinMax(rect.Center() - size * 0.5f, rect.Center() + size * 0.5f);
}

/// One triangle for each eighth of a turn, from the centre to the rectangle's edge.
void PaintSweep(CanvasPainter& painter, const Rect& rect, const Texture* texture, const Rect& uvs, Color color,
                float degrees) {
    constexpr float Eighth = 45;
    const auto edge = [&](float angle) -> CanvasPainter::Corner {
        const Vec2 direction(std::sin(angle * DegToRad), std::cos(angle * DegToRad));
        // Dividing by the longer component pushes the direction out to the edge of a unit square:
        // 0 degrees gives the middle of the top, 45 its corner.
        const Vec2 point = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return {rect.NormalizedToPoint(point), uvs.NormalizedToPoint(point)};
    };
    const float sign = degrees < 0 ? -1 : 1, sweep = std::abs(degrees);
    // The corners lie at odd multiples of 45 degrees, so with this step no triangle cuts one off.
    // A sweep of 100 makes triangles that end at 45, 90 and 100; a sweep of 0 makes none.
    for (float angle = 0; angle < sweep; angle += Eighth) {
        const CanvasPainter::Corner corners[] = {
            {rect.Center(), uvs.Center()}, edge(sign * angle), edge(sign * std::min(angle + Eighth, sweep))};
        painter.Polygon(corners, texture, color);
    }
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::_sprite);
    type.Field("preserveAspect", &Image::_preserveAspect);
    type.Field("borderScale", &Image::_borderScale).Above(0);
    type.Field("fill", &Image::_fill);
    type.Field("fillAmount", &Image::_fillAmount).Between(0, 1);
    type.Field("fillReversed", &Image::_fillReversed);
    type.Method("SetSprite", &Image::SetSprite);
}

void Image::SetSprite(engine::Sprite* sprite) {
    _sprite = sprite;
}

// Layout::PreferredSize keeps the largest answer on a node, so 0 makes no demand.
float Image::PreferredSize(int axis) const {
    // A sliced sprite takes any size.
    return _sprite && _sprite->Border() == Vec4() ? _sprite->Size()[axis] : 0;
}

void Image::Paint(CanvasPainter& painter, const Rect& rect) const {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Rect area = _sprite && _preserveAspect ? FitInside(rect, _sprite->Size()) : rect;
    const Texture* texture = _sprite ? &_sprite->GetTexture() : nullptr;
    const float amount = Clamp01(_fillAmount);
    if (_fill == ImageFill::Radial) {
        // A radial fill ignores borders and stretches the whole sprite over the area.
        const Rect uvs = _sprite ? _sprite->UVs() : Rect{0, 0, 1, 1};
        return PaintSweep(painter, area, texture, uvs, Color(), amount * (_fillReversed ? -360 : 360));
    }

    const float borderScale = _sprite ? FittingBorderScale(area, *_sprite, _borderScale) : 0;
    Cuts x = CutsAlong(0, area, _sprite, borderScale), y = CutsAlong(1, area, _sprite, borderScale);
    if (_fill != ImageFill::None) {
        Cuts& cuts = _fill == ImageFill::Horizontal ? x : y;
        const float low = cuts.Position.front(), high = cuts.Position.back();
        // With an amount of 0.25 over 0..100, this keeps 0..25, or 75..100 when reversed.
        _fillReversed ? cuts.Crop(Lerp(high, low, amount), high) : cuts.Crop(low, Lerp(low, high, amount));
    }
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice =
                Rect::FromMinMax({x.Position[column], y.Position[row]}, {x.Position[column + 1], y.Position[row + 1]});
            // Blend receives no UVs, so it could not show a middle that a fill has cropped.
            const bool isWholeMiddle = _sprite && row == 1 && column == 1 && _fill == ImageFill::None;
            if (isWholeMiddle && painter.PrefersPlain(slice) && _sprite->PlainMiddle()) {
                painter.Blend(slice, _sprite->PlainMiddle()->first, _sprite->PlainMiddle()->second, Color());
            } else {
                painter.Quad(slice, texture,
                             Rect::FromMinMax({x.UV[column], y.UV[row]}, {x.UV[column + 1], y.UV[row + 1]}), Color());
            }
        }
    }
}

}  // namespace engine
