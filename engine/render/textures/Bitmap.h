#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A colour in four bytes.
struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    /// Clamps.
    constexpr Color32(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}

    constexpr Color ToColor() const { return Color{1.f * r, 1.f * g, 1.f * b, 1.f * a} * (1 / 255.f); }
    bool operator==(const Color32&) const = default;

    std::uint8_t r = 0, g = 0, b = 0, a = 0;

private:
    static constexpr std::uint8_t Byte(float v) {
        return v > 0 ? v < 1 ? static_cast<std::uint8_t>(v * 255 + 0.5f) : 255 : 0;
    }
};

/// Pixels in memory, in rows from the bottom left. Alpha is not multiplied in.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    /// Rasterises at that size. Throws when the text is no SVG.
    static Bitmap FromSvg(std::string_view svg, int width, int height);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Color32& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    Color32 At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    /// Copies the other in with its bottom left corner there. What falls outside is dropped.
    void Paste(const Bitmap& other, int x, int y);

    int Width = 0, Height = 0;
    std::vector<Color32> Pixels;
};

}  // namespace engine
