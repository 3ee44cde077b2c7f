#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "engine/canvas/text/Font.h"

namespace engine {

/// What packing stores for a font, byte for byte.
struct BakedFont {
    static constexpr int AtlasSize = 1024;
    static constexpr int MaxGlyphs = 224;
    /// Pairs of codes below this are kerned, in steps of `KerningUnit` font sizes.
    static constexpr char32_t KernedCodes = 128;
    static constexpr float KerningUnit = 1 / 512.f;

    /// Throws when the file is no font.
    static std::unique_ptr<BakedFont> From(const std::filesystem::path& file);

    float CapHeight = 0;
    int GlyphCount = 0;
    /// In order of code.
    std::array<Font::Glyph, MaxGlyphs> Glyphs{};
    std::array<std::int8_t, KernedCodes * KernedCodes> Kerning{};
    /// In rows from the bottom.
    std::array<std::uint8_t, AtlasSize * AtlasSize> Atlas{};
};

}  // namespace engine
