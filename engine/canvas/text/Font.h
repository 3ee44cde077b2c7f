#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Rect.h"

namespace engine {

class Texture;

/// An installed font, turned into an atlas of signed distances when content is packed. All measures are in font sizes.
///
///     {"type": "Font", "file": "Quicksand-Bold.ttf"}
class Font final : public Asset {
public:
    /// How far from a letter's edge distances reach, which limits outlines.
    static constexpr float Spread = 0.22f;

    struct Glyph {
        char32_t Code = 0;
        float Advance = 0;
        /// From the pen on the baseline, with the spread around it. Empty for a blank.
        Rect Box;
        Rect UVs;
    };

    static void Describe(Type<Font>& type);
    /// The value in the atlas that lies so far outside the letters.
    static float EdgeAt(float distance) { return 0.5f - 0.5f * distance / Spread; }

    Font();
    ~Font() override;

    /// A question mark for what the font lacks.
    const Glyph& Find(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const;
    const Texture& Atlas() const;

    int BakeVersion() const override { return 2; }
    std::string Bake() const override;

private:
    struct Face;
    Face& Loaded() const;

    std::string _file;

    mutable std::unique_ptr<Face> _face;
};

}  // namespace engine
