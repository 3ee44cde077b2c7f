/*
 * Turns SVG text into pixels, writes pixels as a PNG and copies one bitmap into another. SDL keeps
 * rows from the top and Bitmap from the bottom, so both loading and saving turn the rows over.
 * Freshly drawn pictures also get colours under their clear pixels before they are handed out.
 */
#include "engine/render/textures/Bitmap.h"

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Gives clear pixels the mean colour of the rest, or filtering would draw a dark fringe round every shape.
void FillClearPixels(Bitmap& bitmap) {
    Color sum = Color::Clear;
    // Each colour counts by its alpha, and sum.a gathers the weights. Red at 255 and blue at 51
    // add up to 306, so the mean is five sixths red.
    for (const Color32 pixel : bitmap.Pixels) sum = sum + pixel.ToColor().WithAlpha(1) * pixel.a;
    if (sum.a == 0) return;
    const Color32 mean = (sum * (1 / sum.a)).WithAlpha(0);
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            if (bitmap.At(x, y).a > 0) continue;
            Color32 nearest = mean;
            for (int v = std::max(y - 1, 0); v <= std::min(y + 1, bitmap.Height - 1); ++v) {
                for (int u = std::max(x - 1, 0); u <= std::min(x + 1, bitmap.Width - 1); ++u) {
                    // Filled pixels keep alpha 0, so they are never picked here as a source for
                    // the next ones.
                    if (bitmap.At(u, v).a > nearest.a) nearest = bitmap.At(u, v);
                }
            }
            bitmap.At(x, y) = {nearest.r, nearest.g, nearest.b, 0};
        }
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr, SDL_FreeSurface);
    if (stream) SDL_RWclose(stream);
    if (!surface) throw std::runtime_error(std::string("cannot draw the SVG: ") + IMG_GetError());

    Bitmap bitmap(width, height);
    for (int row = 0; row < std::min(height, surface->h); ++row) {
        const auto* from = reinterpret_cast<const Color32*>(static_cast<char*>(surface->pixels) + row * surface->pitch);
        // Row 0 of a height of 4 lands at y 3. Only the overlap is copied, should the surface have
        // another size.
        std::copy_n(from, std::min(width, surface->w), &bitmap.At(0, height - 1 - row));
    }
    FillClearPixels(bitmap);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface below borrows this memory, so the vector is declared first and outlives it.
    std::vector<Color32> topDown(Pixels.size());
    for (int y = 0; y < Height; ++y) std::copy_n(&Pixels[y * Width], Width, &topDown[(Height - 1 - y) * Width]);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), Width, Height, 32, Width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
    // Starts past what lies outside: at y = -3 the first row copied is v = 3.
    for (int v = std::max(0, -y); v < std::min(other.Height, Height - y); ++v) {
        for (int u = std::max(0, -x); u < std::min(other.Width, Width - x); ++u) At(x + u, y + v) = other.At(u, v);
    }
}

}  // namespace engine
