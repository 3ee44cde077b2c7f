#include "engine/canvas/text/BakedFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

namespace {

/// Texels of the atlas to a font size. Letters are drawn several times finer, and their distances sampled from that.
constexpr int AtlasEm = 56;
constexpr int Fineness = 5;
constexpr int FineEm = AtlasEm * Fineness;
constexpr int Padding = static_cast<int>(Font::Spread * AtlasEm) + 1;
/// In font sizes. Outlines would close a narrower one.
constexpr float NarrowestBlank = 0.28f;

std::vector<char32_t> Repertoire() {
    std::vector<char32_t> codes;
    for (char32_t code = ' '; code <= 0xFF; ++code) {
        if (code <= '~' || code >= 0xA0) codes.push_back(code);
    }
    for (const char32_t code : std::u32string_view(U"–—‘’“”•…€−∞")) codes.push_back(code);
    return codes;
}

/// A letter at the fine size with room around it, in rows from the bottom.
struct Stencil {
    explicit Stencil(const FT_GlyphSlotRec& slot)
        : Texels(glm::ivec2(slot.bitmap.width, slot.bitmap.rows) / Fineness + 1 + 2 * Padding),
          Size(Texels * Fineness),
          Corner(glm::ivec2(slot.bitmap_left, slot.bitmap_top - static_cast<int>(slot.bitmap.rows)) -
                 Padding * Fineness),
          Ink(Size.x * Size.y) {
        const int width = slot.bitmap.width, height = slot.bitmap.rows, margin = Padding * Fineness;
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = slot.bitmap.buffer + (height - 1 - y) * slot.bitmap.pitch;
            for (int x = 0; x < width; ++x) Ink[(y + margin) * Size.x + x + margin] = row[x] >= 128;
        }
    }

    /// The distance from the middle of each texel to the letter's edge, in fine pixels; positive inside.
    std::vector<float> Distances() const {
        constexpr int Reach = Padding * Fineness;
        std::vector<float> distances;
        std::vector<std::array<int, 2>> rise(Size.x);
        for (int y = Fineness / 2; y < Size.y; y += Fineness) {
            // In each column, how far the nearest blank pixel and the nearest inked one lie from this row.
            for (int x = 0; x < Size.x; ++x) {
                rise[x] = {Reach, Reach};
                for (int other = std::max(0, y - Reach); other < std::min(Size.y, y + Reach); ++other) {
                    int& nearest = rise[x][Ink[other * Size.x + x]];
                    nearest = std::min(nearest, std::abs(other - y));
                }
            }
            for (int x = Fineness / 2; x < Size.x; x += Fineness) {
                const bool isInside = Ink[y * Size.x + x];
                int squared = Reach * Reach;
                for (int other = std::max(0, x - Reach); other < std::min(Size.x, x + Reach); ++other) {
                    const int run = other - x, up = rise[other][!isInside];
                    squared = std::min(squared, run * run + up * up);
                }
                distances.push_back((std::sqrt(static_cast<float>(squared)) - 0.5f) * (isInside ? 1 : -1));
            }
        }
        return distances;
    }

    glm::ivec2 Texels, Size;
    /// Of the bottom left, from the pen.
    glm::ivec2 Corner;
    std::vector<std::uint8_t> Ink;
};

/// The white that a letter leaves on either side, at a row of heights.
struct Profile {
    static constexpr int Bands = 40;
    static constexpr float Lowest = -0.25f, BandHeight = 1 / 36.f;

    Profile(const Stencil& stencil, float advance) {
        Left.fill(Infinity);
        Right.fill(Infinity);
        for (int y = 0; y < stencil.Size.y; ++y) {
            for (int x = 0; x < stencil.Size.x; ++x) {
                if (!stencil.Ink[y * stencil.Size.x + x]) continue;
                const Vec2 point = Vec2(stencil.Corner + glm::ivec2(x, y)) / static_cast<float>(FineEm);
                const int band = std::clamp(static_cast<int>((point.y - Lowest) / BandHeight), 0, Bands - 1);
                Left[band] = std::min(Left[band], point.x);
                Right[band] = std::min(Right[band], advance - point.x);
            }
        }
    }

    /// Our fonts keep their kerning in tables that FreeType does not read, so it is judged from the shapes: a pair that
    /// leaves more white than its side bearings do, such as "AY", gives part of that up.
    float KerningBefore(const Profile& next) const {
        constexpr float Share = 0.4f, Most = 0.09f;
        float gap = Infinity;
        for (int mine = 0; mine < Bands; ++mine) {
            for (int theirs = 0; theirs < Bands; ++theirs) {
                gap = std::min(gap, Right[mine] + next.Left[theirs] + std::abs(mine - theirs) * BandHeight);
            }
        }
        return -Clamp(Share * (gap - std::ranges::min(Right) - std::ranges::min(next.Left)), 0, Most);
    }

    std::array<float, Bands> Left, Right;
};

/// Fills the atlas in shelves.
class Shelves {
public:
    explicit Shelves(BakedFont& font) : _font(font) {}

    Rect Add(const Stencil& stencil) {
        constexpr int Size = BakedFont::AtlasSize;
        const glm::ivec2 texels = stencil.Texels;
        if (_next.x + texels.x > Size) _next = {0, _top};
        _top = std::max(_top, _next.y + texels.y);
        if (_top > Size) throw std::runtime_error("the font's letters do not fit its atlas");

        const std::vector<float> distances = stencil.Distances();
        for (int y = 0; y < texels.y; ++y) {
            for (int x = 0; x < texels.x; ++x) {
                const float value = Clamp01(Font::EdgeAt(-distances[y * texels.x + x] / FineEm));
                _font.Atlas[(_next.y + y) * Size + _next.x + x] = static_cast<std::uint8_t>(RoundToInt(value * 255));
            }
        }
        const Rect uvs = Rect::FromMinMax(Vec2(_next) / float{Size}, Vec2(_next + texels) / float{Size});
        _next.x += texels.x;
        return uvs;
    }

private:
    BakedFont& _font;
    glm::ivec2 _next{0};
    int _top = 0;
};

/// Digits stay as they are, so that numbers keep their rhythm.
bool IsKerned(char32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

}  // namespace

std::unique_ptr<BakedFont> BakedFont::From(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType does not start");
    // The library frees its faces with itself.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, FineEm)) {
        throw std::runtime_error(file.string() + " is no scalable font");
    }

    auto font = std::make_unique<BakedFont>();
    Shelves shelves(*font);
    std::map<char32_t, Profile> profiles;
    for (const char32_t code : Repertoire()) {
        if (!FT_Get_Char_Index(face, code) || FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) continue;
        const FT_GlyphSlotRec& slot = *face->glyph;
        Font::Glyph& glyph = font->Glyphs.at(font->GlyphCount++);
        glyph.Code = code;
        glyph.Advance = static_cast<float>(slot.advance.x) / (64 * FineEm);
        if (slot.bitmap.width == 0) {
            glyph.Advance = std::max(glyph.Advance, NarrowestBlank);
            continue;
        }

        const Stencil stencil(slot);
        glyph.Box =
            Rect::FromMinMax(Vec2(stencil.Corner) / float{FineEm}, Vec2(stencil.Corner + stencil.Size) / float{FineEm});
        glyph.UVs = shelves.Add(stencil);
        if (code == 'H') font->CapHeight = static_cast<float>(slot.bitmap_top) / FineEm;
        if (IsKerned(code)) profiles.try_emplace(code, stencil, glyph.Advance);
    }
    for (const auto& [left, first] : profiles) {
        for (const auto& [right, second] : profiles) {
            font->Kerning[left * KernedCodes + right] =
                static_cast<std::int8_t>(RoundToInt(first.KerningBefore(second) / KerningUnit));
        }
    }
    return font;
}

}  // namespace engine
