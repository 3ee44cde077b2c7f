/*
 * Breaks rich text into lines, shrinks it until it fits, and places each letter's box. Set drives
 * a Typesetter in a fixed order: Load parses the text and measures every advance once, Break is
 * repeated with growing room as the scale falls, and Place turns the last set of lines into boxes.
 * Lines and advances stay in full-size units throughout, and the scale is applied only in Place.
 * Heights run upwards, so lines are placed from the top down.
 */
#include "engine/canvas/text/TextLayout.h"

#include "engine/render/textures/Sprite.h"

namespace engine {

namespace {

/// In sizes.
constexpr float LineHeight = 1.2f, SpriteHeight = 1.1f, SpriteMargin = 0.05f;
// From 1 to a smallest scale of 0.6 this takes at most 14 tries, the last one at exactly 0.6.
constexpr float ShrinkStep = 0.96f;
/// Keeps a text that was given exactly the room it asked for from wrapping.
constexpr float Slack = 0.25f;

// Covers the letters from First up to but not including End. Blanks and line breaks between one
// line's End and the next one's First belong to neither.
struct Line {
    std::size_t First = 0, End = 0;
    float Width = 0, Size = 0;
};

/// Works at full size: shrinking the text is the same as widening its room.
class Typesetter {
public:
    void Load(std::string_view text, const TextStyle& style) {
        _style = style;
        ParseRichText(text, style.Size, style.IsBold, style.IsUppercase, _letters);
        _advances.clear();
        // Needs the whole list of letters, since kerning looks at the letter that follows.
        for (std::size_t i = 0; i < _letters.size(); ++i) _advances.push_back(Advance(i) * _letters[i].Size);
    }

    /// Answers whether it fits.
    bool Break(Vec2 room, bool splitsWords) {
        _lines.clear();
        _extent = {};
        // Ends because TakeLine consumes at least one letter per call. A single line break at the
        // end of the text adds no empty line.
        for (std::size_t next = 0; next < _letters.size();) {
            const Line line = TakeLine(next, _style.Wraps ? room.x + Slack : Infinity, splitsWords);
            _extent.x = std::max(_extent.x, line.Width);
            _extent.y += HeightOf(line);
            _lines.push_back(line);
        }
        // The white above the first line and below the last may stick out.
        const float spare = _lines.empty() ? 0 : (LineHeight - 1) * _lines.back().Size;
        // At size 40 and a spacing of 1, one line is 48 high with 8 to spare, so it fits a room of
        // 40.
        return _extent.x <= room.x + Slack && _extent.y - spare <= room.y + Slack;
    }

    void Place(float scale, TextLayout& layout) const {
        layout.Letters.clear();
        layout.Size = _extent * scale;
        layout.LineCount = static_cast<int>(_lines.size());
        layout.Scale = scale;

        const Vec2 align = AnchorPoint(_style.Align);
        Vec2 room = _style.Room / scale;
        for (const int axis : {0, 1}) {
            // Endless room leaves nothing to align in, and infinity would spoil the positions
            // below.
            if (std::isinf(room[axis])) room[axis] = _extent[axis];
        }
        float top = _extent.y + (room.y - _extent.y) * align.y;
        for (const Line& line : _lines) {
            // Capitals stand in the middle of the line, so that a caption sits in the middle of its button.
            Vec2 pen((room.x - line.Width) * align.x,
                     top - 0.5f * (HeightOf(line) + _style.Face->CapHeight() * line.Size));
            for (std::size_t i = line.First; i < line.End; pen.x += _advances[i++]) PlaceLetter(i, pen, scale, layout);
            top -= HeightOf(line);
        }
    }

private:
    static Vec2 SizeOf(const Sprite& sprite) { return sprite.Size() * (SpriteHeight / sprite.Size().y); }
    float HeightOf(const Line& line) const { return line.Size * LineHeight * _style.LineSpacing; }

    float Advance(std::size_t index) const {
        const RichLetter& letter = _letters[index];
        if (letter.Picture) return SizeOf(*letter.Picture).x + 2 * SpriteMargin;
        if (letter.Code == '\n') return 0;
        // A fixed cell ignores kerning, letter spacing and boldness, so that columns line up.
        if (letter.Pitch > 0) return letter.Pitch;
        const float kerning =
            index + 1 < _letters.size() ? _style.Face->Kerning(letter.Code, _letters[index + 1].Code) : 0;
        return _style.Face->Find(letter.Code).Advance + kerning + _style.LetterSpacing +
               (letter.IsBold ? 2 * TextLayout::BoldGrowth : 0);
    }

    /// Moves `next` to the start of the following line. Blanks at the end of a line take no room.
    Line TakeLine(std::size_t& next, float width, bool splitsWords) const {
        // The line starts with the size of its first letter, which gives an empty line its height.
        // wholeWords remembers the line as it stood at the last blank, to fall back on.
        Line line{next, next, 0, _letters[next].Size}, wholeWords = line;
        for (float pen = 0; next < _letters.size(); ++next) {
            const RichLetter& letter = _letters[next];
            if (letter.Code == '\n') {
                ++next;
                break;
            }
            pen += _advances[next];
            if (letter.Code == ' ') {
                wholeWords = line;
                continue;
            }
            // With letters and blanks 10 wide and a width of 45, "to be" overflows at the "e": the
            // line returned is "to", 20 wide, and the next one starts at "b". The skipping stops
            // at the latest at the overflowing letter, which is no blank.
            if (pen > width && wholeWords.End > line.First) {
                for (next = wholeWords.End; _letters[next].Code == ' ';) ++next;
                return wholeWords;
            }
            // The first letter is taken however wide it is, or the caller would never advance.
            // Without splitting, the line runs past the width and Break reports that it does not
            // fit.
            if (pen > width && splitsWords && line.End > line.First) break;
            line = {line.First, next + 1, pen, std::max(line.Size, letter.Size)};
        }
        return line;
    }

    void PlaceLetter(std::size_t index, Vec2 pen, float scale, TextLayout& layout) const {
        RichLetter letter = _letters[index];
        Rect box, uvs;
        if (letter.Picture) {
            const Vec2 size = SizeOf(*letter.Picture);
            box = {SpriteMargin, 0.5f * (_style.Face->CapHeight() - size.y), size.x, size.y};
            uvs = letter.Picture->UVs();
        } else {
            const Font::Glyph& glyph = _style.Face->Find(letter.Code);
            if (glyph.Box.width == 0) return;
            box = glyph.Box;
            // Centres the glyph in its cell: a pitch of 0.7 and an advance of 0.5 shift it by 0.1.
            // Otherwise half of the letter spacing goes before it.
            box.x += 0.5f * (letter.Pitch > 0 ? letter.Pitch - glyph.Advance : _style.LetterSpacing);
            uvs = glyph.UVs;
        }
        // Must precede the box below, which is in font sizes and needs the final one. The pen is
        // in full-size units and is scaled separately.
        letter.Size *= scale;
        const Vec2 origin = pen * scale;
        layout.Letters.push_back(
            {letter, Rect::FromMinMax(origin + box.Min() * letter.Size, origin + box.Max() * letter.Size), uvs});
    }

    TextStyle _style;
    std::vector<RichLetter> _letters;
    std::vector<float> _advances;
    std::vector<Line> _lines;
    Vec2 _extent;
};

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style) {
    // Shared by all calls to reuse its buffers, so two layouts must not be set at the same time.
    static Typesetter typesetter;
    typesetter.Load(text, style);
    // A word is split only when shrinking has not helped.
    float scale = 1;
    // Break runs again after each change of scale, so Place finds lines that match it. At a scale
    // of 0.5, a room of 100 counts as 200. The loop ends at MinScale whether or not the text fits.
    while (!typesetter.Break(style.Room / scale, scale <= style.MinScale) && scale > style.MinScale) {
        scale = std::max(scale * ShrinkStep, style.MinScale);
    }
    typesetter.Place(scale, *this);
}

}  // namespace engine
