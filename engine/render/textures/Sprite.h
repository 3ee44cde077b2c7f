#pragma once

#include "engine/render/textures/Texture.h"

namespace engine {

/// A picture with a size, a pivot and nine-slice borders. Every .svg file in content is one; its root may say
///
///     <svg width="96" height="96" data-border="24 24 24 24" data-pivot="0.5 0" data-ppu="96" data-wrap="repeat"
///          data-detail="2">
///
/// Borders are left, bottom, right, top. "detail" is texture pixels to a pixel of the sprite; 1 when not given.
/// The packer refuses a picture that it would not draw as written (see `CheckSvg`), or that draws nothing.
/// A sprite can also be a part of another texture: `{"type": "Sprite", "texture": "textures/x", "rect": [...]}`.
class Sprite : public Texture {
public:
    static void Describe(Type<Sprite>& type);
    static constexpr float DefaultPixelsPerUnit = 100;

    Sprite() = default;
    /// `rect` is in the texture's pixels.
    Sprite(Texture& texture, Rect rect, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = DefaultPixelsPerUnit);

    /// What to draw with: the sprite itself, or the texture that it lies over.
    Texture& GetTexture();
    /// Its part of `GetTexture`.
    Rect UVs() const;

    /// In its own pixels, as are the borders.
    Vec2 Size() const;
    Vec4 Border() const;
    /// From 0 to 1.
    Vec2 Pivot() const;
    float PixelsPerUnit() const;

    /// The colours at the bottom and the top of the part between the borders, if it holds nothing but their blend.
    const std::optional<std::pair<Color, Color>>& PlainMiddle() const;

    void Validate(Reader& reader) const override;

private:
    void Measure() override;
    Bitmap MakePixels() const override;
    const Sprite& Measured() const;

    Ref<Texture> _texture;
    Rect _rect;
    Vec4 _border;
    Vec2 _pivot{0.5f};
    float _pixelsPerUnit = DefaultPixelsPerUnit;
    bool _measured = false;
    mutable std::optional<std::pair<Color, Color>> _plainMiddle;
    mutable bool _hasLookedAtMiddle = false;
};

}  // namespace engine
