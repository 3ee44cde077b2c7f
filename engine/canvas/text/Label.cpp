/*
 * Draws rich text from a layout that is computed on demand and cached. Drawing and measuring both
 * go through LayoutIn, which builds the current style, room included, and sets the text again only
 * if that or the text differs from the last time. Layout and Paint share one cache slot, while
 * each measured axis has its own, so measuring does not evict the drawn layout. Paint puts down
 * shadow, outline, faces and sprites in that order, each over the one before.
 */
#include "engine/canvas/text/Label.h"

#include "engine/canvas/graphics/CanvasPainter.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/canvas/text/TextSettings.h"
#include "engine/render/textures/Sprite.h"

namespace engine {

/// The text is set anew only when it or its style has changed, however that came about.
struct Label::Setting {
    std::string Text;
    TextStyle Style;
    TextLayout Layout;
};

void Label::Describe(Type<Label>& type) {
    // Stays below Font::Spread, where the distances in the atlas end: EdgeAt(0.17) is about 0.11,
    // still above 0.
    constexpr float WidestOutline = 0.17f;
    type.Base<Graphic>();
    type.Field("text", &Label::_text);
    type.Field("font", &Label::_font);
    type.Field("size", &Label::_size).Above(0);
    type.Field("minScale", &Label::_minScale).Between(0.1f, 1);
    type.Field("align", &Label::_align);
    type.Field("wrap", &Label::_wrap);
    type.Field("bold", &Label::_bold);
    type.Field("uppercase", &Label::_uppercase);
    type.Field("lineSpacing", &Label::_lineSpacing).Above(0);
    type.Field("letterSpacing", &Label::_letterSpacing);
    type.Field("outline", &Label::_outline).Between(0, WidestOutline);
    type.Field("outlineColor", &Label::_outlineColor);
    type.Field("shadow", &Label::_shadow);
    type.Method("SetText", &Label::SetText);
}

Label::Label() {
    SetTouchable(false);
}

Label::~Label() = default;

std::string Label::PlainText() const {
    return ToPlainText(_text, _uppercase);
}

const TextLayout& Label::Layout() const {
    return LayoutIn(Transform().Size(), _drawn);
}

float Label::PreferredSize(int axis) const {
    // The width is measured in endless room, where lines end only at line breaks and nothing
    // shrinks. The height is measured at the present width, so it depends on the width being
    // settled first.
    return LayoutIn({axis == 0 ? Infinity : Transform().Size().x, Infinity}, _measured[axis]).Size[axis];
}

const TextLayout& Label::LayoutIn(Vec2 room, std::unique_ptr<Setting>& setting) const {
    const Font* font = _font ? _font : TextSettings::Current().DefaultFont;
    const TextStyle style{font, _size, _minScale, _lineSpacing, _letterSpacing, _align, _wrap, _bold, _uppercase, room};
    if (!setting) setting = std::make_unique<Setting>();
    if (setting->Style != style || setting->Text != _text) {
        setting->Layout.Set(_text, style);
        setting->Style = style;
        setting->Text = _text;
    }
    return setting->Layout;
}

void Label::Paint(CanvasPainter& painter, const Rect& rect) const {
    if (_text.empty()) return;
    const TextLayout& layout = LayoutIn(rect.Size(), _drawn);
    // Must follow LayoutIn, which fills _drawn. Its style holds the font actually used, even when
    // _font is none.
    const Texture& atlas = _drawn->Style.Face->Atlas();
    const auto boxOf = [&](const TextLayout::Placed& placed, float drop) {
        return Rect{rect.x + placed.Box.x, rect.y + placed.Box.y - drop * placed.Letter.Size, placed.Box.width,
                    placed.Box.height};
    };
    // Every outline goes down before any face, or it would bite into the letter before it.
    const auto paintLetters = [&](float drop, float growth, std::optional<engine::Color> ink) {
        for (const TextLayout::Placed& placed : layout.Letters) {
            const RichLetter& letter = placed.Letter;
            if (letter.Picture) continue;
            // The label's own colour enters at alpha 1, which leaves its opacity to Alpha(). A
            // tint keeps its alpha: 0.5 under an Alpha() of 0.5 is drawn at 0.25.
            const engine::Color color = ink.value_or(letter.Tint.value_or(Color().WithAlpha(1)));
            // Growth lowers the atlas value at which the letter ends, which widens it: 0 gives
            // 0.5, and 0.11 gives 0.25.
            painter.Glyph(boxOf(placed, drop), atlas, placed.UVs, color.WithAlpha(color.a * Alpha()),
                          Font::EdgeAt(growth + (letter.IsBold ? TextLayout::BoldGrowth : 0)));
        }
    };
    if (_shadow != 0) paintLetters(_shadow, _outline, _outlineColor);
    if (_outline > 0) paintLetters(0, _outline, _outlineColor);
    paintLetters(0, 0, std::nullopt);

    for (const TextLayout::Placed& placed : layout.Letters) {
        if (Sprite* sprite = placed.Letter.Picture) {
            painter.Quad(boxOf(placed, 0), &sprite->GetTexture(), placed.UVs, engine::Color::White.WithAlpha(Alpha()));
        }
    }
}

}  // namespace engine
