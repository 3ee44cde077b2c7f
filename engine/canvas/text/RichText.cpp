/*
 * Turns tagged UTF-8 text into a flat list of letters and sprites, each carrying the style in
 * force where it stands. The parser walks the text once: a valid tag changes a small stack of
 * values, one stack per property, and anything else is decoded and handed to a callback with a
 * snapshot of those stacks. Both public functions run this same parser and differ in their
 * callbacks, one collecting letters for layout and the other building a plain string.
 */
#include "engine/canvas/text/RichText.h"

#include <charconv>

#include "engine/canvas/text/TextSettings.h"
#include "engine/render/textures/Sprite.h"

namespace engine {

namespace {

/// A value that tags change and restore. Beyond its depth, the innermost value is replaced.
template <class T>
class Nested {
public:
    explicit Nested(T outermost) { _values[0] = outermost; }

    const T& Get() const { return _values[_depth]; }
    const T& Outermost() const { return _values[0]; }
    bool Open(const std::optional<T>& value) {
        // No value means that the tag could not be read. The false travels up to Run, which then
        // shows the tag as text.
        if (!value) return false;
        // Seven values fit above the outermost one; an eighth overwrites the seventh.
        _depth = std::min(_depth + 1, _values.size() - 1);
        _values[_depth] = *value;
        return true;
    }
    bool Close() {
        // Index 0 is never popped, so the label's own value survives stray closing tags.
        if (_depth > 0) --_depth;
        return true;
    }

private:
    std::array<T, 8> _values{};
    std::size_t _depth = 0;
};

std::string_view Unquoted(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

/// "40", "+4", "80%" or "0.7em", in units.
std::optional<float> ParseLength(std::string_view text, float em) {
    constexpr float Largest = 2000;
    const bool isRelative = text.starts_with('+') || text.starts_with('-');
    // from_chars accepts a minus but no plus. With an em of 40, "+4" gives 44, "-4" gives 36,
    // "80%" gives 32 and "0.7em" gives 28; a sign only counts as relative when no unit follows.
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc()) return std::nullopt;
    const std::string_view unit(end, text.data() + text.size());
    const float length = unit == "%"    ? number * em / 100
                         : unit == "em" ? number * em
                         : isRelative   ? em + number
                                        : number;
    const bool isKnown = unit.empty() || unit == "%" || unit == "em";
    // The range also turns away "inf" and "nan", which from_chars reads as numbers.
    return isKnown && length > 0 && length <= Largest ? std::optional(length) : std::nullopt;
}

/// Takes one code off the front. A broken sequence gives a question mark.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence; a single one marks a
    // continuation byte, which cannot start a letter. The euro sign, E2 82 AC, has three: 2, then
    // 2 << 6 | 2 = 130, then 130 << 6 | 0x2C = 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so it is read as the start of the
        // next letter.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

char32_t Capital(char32_t code) {
    // In both ranges the capital lies 32 below. The division sign sits among the small letters but
    // has no capital.
    const bool isSmall = (code >= 'a' && code <= 'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
    return isSmall ? code - ('a' - 'A') : code;
}

class Parser {
public:
    Parser(float size, bool bold, bool uppercase) : _size(size), _bold(bold), _uppercase(uppercase) {}

    /// Calls `take(letter, source)` for each letter with its bytes, and for each sprite with its name.
    template <class Take>
    void Run(std::string_view text, Take take) {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : text.npos;
            // When a tag is refused, only its '<' is taken as a letter and reading goes on right
            // behind it. In "<x<b>" the first two characters are therefore shown, and "<b>" still
            // applies.
            if (end != text.npos && ApplyTag(text.substr(1, end - 1), take)) {
                text.remove_prefix(end + 1);
                continue;
            }
            const std::string_view rest = text;
            const char32_t code = TakeCode(text);
            take(Letter(_uppercase.Get() ? Capital(code) : code, nullptr), rest.substr(0, rest.size() - text.size()));
        }
    }

private:
    RichLetter Letter(char32_t code, Sprite* picture) const {
        return {code, picture, _size.Get(), _pitch.Get(), _bold.Get(), _color.Get()};
    }

    template <class Take>
    bool ApplyTag(std::string_view tag, Take& take) {
        if (tag == "b") return _bold.Open(true);
        if (tag == "/b") return _bold.Close();
        if (tag == "uppercase") return _uppercase.Open(true);
        if (tag == "/uppercase") return _uppercase.Close();
        if (tag == "/color") return _color.Close();
        if (tag == "/size") return _size.Close();
        if (tag == "/mspace") return _pitch.Close();

        const std::size_t equals = tag.find('=');
        if (equals == tag.npos) return false;
        const std::string_view name = tag.substr(0, equals), value = Unquoted(tag.substr(equals + 1));
        // Relative to the label's size, not the enclosing tag's, so nested percentages do not
        // multiply: in a label of 40, "50%" is 20 at any depth.
        if (name == "size") return _size.Open(ParseLength(value, _size.Outermost()));
        if (name == "mspace") {
            const std::optional<float> width = ParseLength(value, _size.Get());
            // Kept as a share of the size, so the cell grows with a later size tag: 28 units at
            // size 40 are stored as 0.7.
            return width && _pitch.Open(*width / _size.Get());
        }
        const TextSettings& settings = TextSettings::Current();
        if (name == "color") {
            const auto named = settings.Colors.find(value);
            const std::optional<Color> color = named != settings.Colors.end() ? named->second : Color::Parse(value);
            // The stack's values are themselves optional, hence the second wrapping: the outer one
            // says that there is something to open, the inner one is the tint.
            return color && _color.Open(std::make_optional(color));
        }
        if (name != "sprite name") return false;
        // An unknown sprite leaves no mark: a price without its coin reads better than the tag would.
        if (const auto found = settings.Sprites.find(value); found != settings.Sprites.end())
            take(Letter(0, found->second), value);
        return true;
    }

    Nested<float> _size, _pitch{0};
    Nested<bool> _bold, _uppercase;
    Nested<std::optional<Color>> _color{std::nullopt};
};

}  // namespace

void ParseRichText(std::string_view text, float size, bool bold, bool uppercase, std::vector<RichLetter>& letters) {
    letters.clear();
    Parser(size, bold, uppercase).Run(text, [&](const RichLetter& letter, std::string_view) {
        letters.push_back(letter);
    });
}

std::string ToPlainText(std::string_view text, bool uppercase) {
    std::string plain;
    Parser(1, false, uppercase).Run(text, [&](const RichLetter& letter, std::string_view source) {
        if (letter.Picture) {
            plain += fmt::format("[{}]", source);
        } else {
            // A single byte is written from its code, so that capitals and the question mark for a
            // stray byte show.
            source.size() == 1 ? plain += static_cast<char>(letter.Code) : plain += source;
        }
    });
    return plain;
}

}  // namespace engine
