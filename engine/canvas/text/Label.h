#pragma once

#include <memory>

#include "engine/canvas/Anchor.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/ContentSize.h"

namespace engine {

class Font;
struct TextLayout;

/// Rich text that is crisp at any size. It wraps at blanks, and shrinks until it fits its rectangle.
///
/// Tags: `<b>`, `<color=red>` or `<color=#RRGGBB>`, `<size=40>` or `<size=80%>`, `<uppercase>`, `<mspace=0.7em>` and
/// `<sprite name="Gold">`. One left open holds to the end; anything else in angle brackets is shown as it stands.
class Label final : public Graphic, public IContentSize {
public:
    static void Describe(Type<Label>& type);

    Label();
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text) { _text = text; }
    /// As a player reads it: without tags, and with each sprite as its name in square brackets.
    std::string PlainText() const;

    float FontSize() const { return _size; }
    void SetFontSize(float size) { _size = size; }

    /// The text as it now stands in its rectangle.
    const TextLayout& Layout() const;

    float PreferredSize(int axis) const override;
    void Paint(CanvasPainter& painter, const Rect& rect) const override;

private:
    struct Setting;

    const TextLayout& LayoutIn(Vec2 room, std::unique_ptr<Setting>& setting) const;

    std::string _text;
    /// None is the project's.
    Ref<Font> _font;
    float _size = 40;
    /// The smallest part of its size to which the text shrinks. At 1 it overflows instead.
    float _minScale = 0.6f;
    Anchor _align = Anchor::Center;
    bool _wrap = true, _bold = false, _uppercase = false;
    float _lineSpacing = 1;
    /// These three are fractions of the font size.
    float _letterSpacing = 0, _outline = 0, _shadow = 0;
    engine::Color _outlineColor = engine::Color::Black;

    mutable std::unique_ptr<Setting> _drawn, _measured[2];
};

}  // namespace engine
