#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/RichText.h"

namespace engine {

/// All that decides where the letters of a text go.
struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    const Font* Face = nullptr;
    float Size = 0, MinScale = 1, LineSpacing = 1, LetterSpacing = 0;
    Anchor Align = Anchor::Center;
    bool Wraps = true, IsBold = false, IsUppercase = false;
    /// Either measure may be infinite.
    Vec2 Room;
};

/// A text set in its room, whose bottom left is the origin.
struct TextLayout {
    /// How far bold letters grow to every side, in sizes.
    static constexpr float BoldGrowth = 0.018f;

    struct Placed {
        /// Its size is the one at which it is drawn.
        RichLetter Letter;
        Rect Box, UVs;
    };

    /// Keeps the memory.
    void Set(std::string_view text, const TextStyle& style);

    /// Without the blanks.
    std::vector<Placed> Letters;
    Vec2 Size;
    int LineCount = 0;
    /// Below 1 when it was shrunk to fit.
    float Scale = 1;
};

}  // namespace engine
