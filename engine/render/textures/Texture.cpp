/*
 * Keeps a picture in memory and copies it to the device on demand. Edits go through `EditRows`,
 * which makes the bitmap if needed and widens one span of dirty rows; `Gpu` uploads that span and
 * empties it. Size and pixels are worked out late, so that subclasses can supply them through
 * `Measure` and `MakePixels`.
 */
#include "engine/render/textures/Texture.h"

#include "engine/render/device/GpuTexture.h"

namespace engine {

void Texture::Describe(Type<Texture>& type) {
    type.Field("width", &Texture::_width).AtLeast(1);
    type.Field("height", &Texture::_height).AtLeast(1);
    type.Field("filter", &Texture::Filter);
    type.Field("wrap", &Texture::Wrap);
}

Texture& Texture::White() {
    static Texture& white = *new Texture(1, 1, Color::White);  // Never freed: it would outlive the device.
    return white;
}

Texture::Texture() = default;
Texture::~Texture() = default;

Texture::Texture(int width, int height, Color32 fill) : _width(std::max(width, 1)), _height(std::max(height, 1)) {
    // A default fill leaves the bitmap unmade until `Pixels` first needs it.
    if (fill != Color32()) _pixels = Bitmap(_width, _height, fill);
}

int Texture::Width() const {
    const_cast<Texture*>(this)->Measure();
    return _width;
}

int Texture::Height() const {
    const_cast<Texture*>(this)->Measure();
    return _height;
}

void Texture::Resize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _pixels = {};
    // The dirty span can stay as it is, since `Gpu` marks all rows when it makes the new device
    // texture.
    _gpu.reset();
}

Color Texture::GetPixel(int x, int y) const {
    return Pixels().At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < Width() && y < Height()) EditRows(y, 1).At(x, y) = color;
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Color32> pixels) {
    if (std::ssize(pixels) < width * height) throw std::invalid_argument("too few pixels for the block");
    Bitmap& bitmap = EditRows(y, height);
    // Clips the block to the picture: with y = -2 and height 5, v runs from 2 to 4 and fills rows
    // 0 to 2, if there are that many.
    for (int v = std::max(0, -y); v < std::min(height, _height - y); ++v) {
        for (int u = std::max(0, -x); u < std::min(width, _width - x); ++u) {
            bitmap.At(x + u, y + v) = pixels[v * width + u];
        }
    }
}

void Texture::Fill(Color color) {
    std::ranges::fill(EditRows(0, Height()).Pixels, Color32(color));
}

const Bitmap& Texture::Pixels() const {
    if (_pixels.Width != Width()) _pixels = MakePixels();
    return _pixels;
}

Bitmap& Texture::EditRows(int first, int count) {
    // Comes first because it also measures: `_height` may not be final before it.
    Pixels();
    _firstDirtyRow = std::max(_dirtyRowEnd > _firstDirtyRow ? std::min(_firstDirtyRow, first) : first, 0);
    _dirtyRowEnd = std::min(std::max(_dirtyRowEnd, first + count), _height);
    return _pixels;
}

GpuTexture& Texture::Gpu() const {
    if (!_gpu || !_gpu->IsLive()) {
        _gpu = std::make_unique<GpuTexture>(Width(), Height());
        // A new device texture holds none of the rows, so all count as dirty, edited or not.
        _firstDirtyRow = 0;
        _dirtyRowEnd = _height;
    }
    if (_dirtyRowEnd > _firstDirtyRow) _gpu->Upload(Pixels(), _firstDirtyRow, _dirtyRowEnd - _firstDirtyRow);
    _firstDirtyRow = _dirtyRowEnd = 0;
    return *_gpu;
}

}  // namespace engine
