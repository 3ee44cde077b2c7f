#pragma once

#include <memory>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/render/textures/Bitmap.h"

namespace engine {

struct GpuTexture;

enum class TextureFilter { Point, Smooth, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

/// A picture that shaders can read; uv (0, 0) is its bottom left. Its pixels live in memory and reach the device when
/// it is next drawn, so it also works with no display. An SVG file is a `Sprite`, which is a texture too.
class Texture : public Asset {
public:
    static void Describe(Type<Texture>& type);
    /// One white pixel.
    static Texture& White();

    Texture();
    Texture(int width, int height, Color32 fill = {});
    ~Texture() override;

    int Width() const;
    int Height() const;
    /// The pixels are lost.
    void Resize(int width, int height);

    /// Pixels outside are ignored, and read as the nearest one.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Writes a block, given in rows from its bottom left.
    void SetPixels(int x, int y, int width, int height, std::span<const Color32> pixels);
    void Fill(Color color);
    const Bitmap& Pixels() const;

    TextureFilter Filter = TextureFilter::Smooth;
    TextureWrap Wrap = TextureWrap::Clamp;

    /// For the device: uploads what has changed.
    virtual GpuTexture& Gpu() const;

protected:
    /// For textures that come from a file: sets the size, then makes the pixels, each at first need.
    virtual void Measure() {}
    virtual Bitmap MakePixels() const { return {_width, _height}; }

    int _width = 1, _height = 1;
    mutable std::unique_ptr<GpuTexture> _gpu;

private:
    Bitmap& EditRows(int first, int count);

    mutable Bitmap _pixels;
    mutable int _firstDirtyRow = 0, _dirtyRowEnd = 0;
};

}  // namespace engine
