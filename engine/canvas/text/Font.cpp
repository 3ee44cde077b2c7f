/*
 * Serves glyphs, kerning and an atlas texture from a font that was baked beforehand. Bake turns
 * the installed file into the raw bytes of a BakedFont. The accessors go through Loaded, which
 * copies those bytes back on first use and keeps them. The texture is built separately when Atlas
 * is first called, so measuring text does not need one.
 */
#include "engine/canvas/text/Font.h"

#include <cstring>

#include "engine/canvas/text/BakedFont.h"
#include "engine/render/textures/Texture.h"

namespace engine {

namespace {

constexpr const char* SystemFonts = "/usr/share/fonts";

std::filesystem::path FindInstalled(const std::string& name) {
    std::error_code unreadable;
    // With the error code, a missing directory gives an empty loop instead of an exception, and
    // the error below then names the font.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SystemFonts, unreadable)) {
        if (entry.path().filename() == name) return entry.path();
    }
    throw std::runtime_error(fmt::format("the font {} is not under {}: install its package", name, SystemFonts));
}

}  // namespace

struct Font::Face : BakedFont {
    std::unique_ptr<Texture> Picture;
};

void Font::Describe(Type<Font>& type) {
    type.Field("file", &Font::_file).Required();
}

Font::Font() = default;
Font::~Font() = default;

std::string Font::Bake() const {
    static_assert(std::is_trivially_copyable_v<BakedFont>);
    const std::unique_ptr<BakedFont> baked = BakedFont::From(FindInstalled(_file));
    return {reinterpret_cast<const char*>(baked.get()), sizeof(BakedFont)};
}

Font::Face& Font::Loaded() const {
    if (!_face) {
        const std::string bytes = Data();
        if (bytes.size() != sizeof(BakedFont))
            throw std::runtime_error(fmt::format("The font {} was not packed.", Name()));
        _face = std::make_unique<Face>();
        // The cast keeps Picture out of the copy, which may touch only the trivially copyable
        // base.
        std::memcpy(static_cast<BakedFont*>(_face.get()), bytes.data(), bytes.size());
    }
    return *_face;
}

const Font::Glyph& Font::Find(char32_t code) const {
    const std::span<const Glyph> glyphs(Loaded().Glyphs.data(), Loaded().GlyphCount);
    const auto found = std::ranges::lower_bound(glyphs, code, {}, &Glyph::Code);
    if (found != glyphs.end() && found->Code == code) return *found;
    // The fallback looks up '?' itself, so it goes no deeper than one call: a font without that
    // glyph gives its first one.
    return code == '?' ? glyphs.front() : Find('?');
}

float Font::Kerning(char32_t left, char32_t right) const {
    // Larger codes have no row or column in the table. For "AY" the index is 65 * 128 + 89 = 8409,
    // and a stored -46 means -46 / 512, about -0.09 font sizes.
    if (std::max(left, right) >= BakedFont::KernedCodes) return 0;
    return Loaded().Kerning[left * BakedFont::KernedCodes + right] * BakedFont::KerningUnit;
}

float Font::CapHeight() const {
    return Loaded().CapHeight;
}

const Texture& Font::Atlas() const {
    Face& face = Loaded();
    if (!face.Picture) {
        constexpr int Size = BakedFont::AtlasSize;
        std::vector<Color32> pixels(face.Atlas.size());
        std::ranges::transform(face.Atlas, pixels.begin(),
                               [](std::uint8_t value) { return Color32(255, 255, 255, value); });
        face.Picture = std::make_unique<Texture>(Size, Size);
        face.Picture->SetPixels(0, 0, Size, Size, pixels);
    }
    return *face.Picture;
}

}  // namespace engine
