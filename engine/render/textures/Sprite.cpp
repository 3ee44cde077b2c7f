/*
 * Serves a picture that is either drawn from its own SVG text or is a rectangle of another
 * texture; an empty _texture tells the first. The getters for size, border, pivot and scale go
 * through Measured, which runs Measure once to read them from the attributes of the root tag.
 * MakePixels draws at the width and height that Measure set, so measuring has to come first.
 * Validate checks the text, its size and a small drawing of it, and reports to the Reader.
 */
#include "engine/render/textures/Sprite.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/textures/SvgCheck.h"

namespace engine {
namespace {

// Validate's message spells this number out, so both change together.
constexpr int LargestSide = 2048;
/// A picture is drawn this small to see that it draws anything: a thin stroke still covers part of a pixel.
constexpr int SideThatShowsAnything = 128;

bool LookAlike(Color a, Color b) {
    // One step of a byte passes and two do not, which allows for rounding.
    constexpr float Tolerance = 1.5f / 255;
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) < Tolerance;
}

/// The attributes of an SVG's outermost element.
class SvgRoot {
public:
    explicit SvgRoot(const std::string& svg) {
        const std::size_t start = svg.find("<svg");
        if (start != svg.npos) _tag = svg.substr(start, svg.find('>', start) - start);
        // Text looks for a space before the name and a double quote before the value, so tabs,
        // line breaks and single quotes are turned into those.
        std::ranges::replace_if(_tag, [](char c) { return c == '\n' || c == '\t'; }, ' ');
        std::ranges::replace(_tag, '\'', '"');
    }

    std::string Text(const std::string& name) const {
        // The leading space keeps width from matching inside stroke-width.
        const std::string opening = " " + name + "=\"";
        const std::size_t start = _tag.find(opening);
        if (start == _tag.npos) return {};
        const std::size_t first = start + opening.size();
        return _tag.substr(first, _tag.find('"', first) - first);
    }

    /// One number stands for all four.
    Vec4 Numbers(const std::string& name, Vec4 otherwise) const {
        std::istringstream words(Text(name));
        float number = 0;
        for (int i = 0; i < 4 && words >> number; ++i) {
            // The first number fills all four and later ones replace their own: "0.5 0" gives
            // (0.5, 0, 0.5, 0.5).
            if (i == 0) otherwise = Vec4(number);
            otherwise[i] = number;
        }
        return otherwise;
    }

    Vec2 Size() const {
        const Vec4 box = Numbers("viewBox", Vec4());
        // Width and height win over the viewBox, whose third and fourth numbers fill in for them.
        return {Numbers("width", Vec4(box.z)).x, Numbers("height", Vec4(box.w)).x};
    }

private:
    std::string _tag;
};

}  // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.ImportsFiles(".svg");
    type.Field("texture", &Sprite::_texture);
    type.Field("rect", &Sprite::_rect);
    type.Field("border", &Sprite::_border);
    type.Field("pivot", &Sprite::_pivot);
    type.Field("pixelsPerUnit", &Sprite::_pixelsPerUnit).Above(0);
}

Sprite::Sprite(Texture& texture, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : _texture(texture), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {}

Texture& Sprite::GetTexture() {
    return _texture ? *_texture : *this;
}

Rect Sprite::UVs() const {
    if (!_texture) return {0, 0, 1, 1};
    const Vec2 size(_texture->Width(), _texture->Height());
    return Rect::FromMinMax(Measured()._rect.Min() / size, _rect.Max() / size);
}

Vec2 Sprite::Size() const {
    return Measured()._rect.Size();
}

Vec4 Sprite::Border() const {
    return Measured()._border;
}

Vec2 Sprite::Pivot() const {
    return Measured()._pivot;
}

float Sprite::PixelsPerUnit() const {
    return Measured()._pixelsPerUnit;
}

const std::optional<std::pair<Color, Color>>& Sprite::PlainMiddle() const {
    // The flag is set before the tests, so the outcome, also an empty one, is settled at the first
    // call. Border measures the sprite, so _border can be read directly below.
    if (std::exchange(_hasLookedAtMiddle, true) || !_texture.IsEmpty() || Border() == Vec4()) return _plainMiddle;
    const Vec2 size(Width(), Height()), detail = size / Size();
    // In texture pixels, rounded outward. A height of 96 at a detail of 2 with borders of 24 gives
    // rows 48 to 143.
    const glm::ivec2 low(Vec2(_border.x, _border.y) * detail),
        high(glm::ceil(size - Vec2(_border.z, _border.w) * detail));
    // Both ends come from the leftmost column, so a picture that changes from side to side fails
    // the test below.
    const Color bottom = GetPixel(low.x, low.y), top = GetPixel(low.x, high.y - 1);
    for (int y = low.y; y < high.y; ++y) {
        const Color blend = Lerp(bottom, top, InverseLerp(low.y, high.y - 1, y));
        for (int x = low.x; x < high.x; ++x) {
            if (!LookAlike(GetPixel(x, y), blend)) return _plainMiddle;
        }
    }
    return _plainMiddle = {bottom, top};
}

void Sprite::Validate(Reader& reader) const {
    if (!_texture.IsEmpty()) return;
    const std::string svg = Data();
    try {
        CheckSvg(svg);
    } catch (const ValueError& error) {
        return reader.Error(error.what());
    }
    // Written as a negation so that a NaN fails too.
    if (!(Size().x > 0 && Size().y > 0)) return reader.Error("the <svg> element needs a width and a height");
    if (std::max(Width(), Height()) > LargestSide) reader.Error("it is larger than 2048 pixels; lower its data-detail");
    // Only ever shrinks: 512 by 256 becomes 128 by 64. The max below keeps a thin side from
    // rounding to 0 pixels.
    const float scale = std::min(1.f, static_cast<float>(SideThatShowsAnything) / std::max(Width(), Height()));
    const Bitmap small =
        Bitmap::FromSvg(svg, std::max(RoundToInt(Width() * scale), 1), std::max(RoundToInt(Height() * scale), 1));
    if (std::ranges::all_of(small.Pixels, [](Color32 pixel) { return pixel.a == 0; }))
        reader.Error("it draws nothing: every pixel is clear; draw the picture, or remove the file");
}

const Sprite& Sprite::Measured() const {
    if (!_measured) const_cast<Sprite*>(this)->Measure();
    return *this;
}

void Sprite::Measure() {
    if (std::exchange(_measured, true)) return;
    if (!_texture.IsEmpty()) {
        // A rect of no width counts as not given and stands for the whole texture.
        if (_texture && _rect.width == 0) _rect = Rect::FromMinMax({}, Vec2(_texture->Width(), _texture->Height()));
        return;
    }
    const std::string svg = Data();
    // A picture whose file is missing or empty would be left out with no word to its author. It is measured once, so
    // this is told once.
    if (svg.empty() && !ContentId().empty())
        Log::Error("content/{}.svg holds no picture, so it is left out", ContentId());
    // An empty text leaves an empty tag, so the values below take their defaults: the size is 0 by
    // 0, and the pixels are 1 by 1.
    const SvgRoot root(svg);
    _rect = Rect::FromMinMax({}, root.Size());
    _border = root.Numbers("data-border", Vec4());
    _pivot = Vec2(root.Numbers("data-pivot", Vec4(0.5f)));
    _pixelsPerUnit = root.Numbers("data-ppu", Vec4(DefaultPixelsPerUnit)).x;
    const float detail = root.Numbers("data-detail", Vec4(1)).x;
    _width = std::max(RoundToInt(_rect.width * detail), 1);
    _height = std::max(RoundToInt(_rect.height * detail), 1);
    Filter = root.Text("data-filter") == "smooth" ? TextureFilter::Smooth : TextureFilter::Mipmapped;
    Wrap = root.Text("data-wrap") == "repeat" ? TextureWrap::Repeat : TextureWrap::Clamp;
}

Bitmap Sprite::MakePixels() const {
    const std::string svg = _texture.IsEmpty() ? Data() : std::string();
    return svg.empty() ? Texture::MakePixels() : Bitmap::FromSvg(svg, _width, _height);
}

}  // namespace engine
