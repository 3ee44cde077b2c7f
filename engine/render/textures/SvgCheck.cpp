/*
 * Walks an SVG text and throws a ValueError, with the line, at the first thing it finds that the
 * drawing would not take. The Checker first tests the bytes, then goes from tag to tag with one
 * cursor, keeping a stack of open elements. Elements says which attributes an element may have,
 * RuleOf which kind of value each holds, and Fits sends the value to a matching test such as
 * IsPathData, which steps through it with a Scanner. Gradient names are gathered on the way and
 * compared only at the end, since a shape may come before its gradient.
 */
#include "engine/render/textures/SvgCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Names.h"
#include "engine/core/Value.h"

namespace engine {

namespace {

// Unlike std::isspace it leaves out vertical tab and form feed, which CheckCharacters therefore
// refuses as control characters.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

/// Reads values as the drawing does, but answers false where the drawing would stop or guess.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    bool AtEnd() {
        SkipSeparators();
        return _at == _text.size();
    }
    void SkipSeparators() {
        while (_at < _text.size() && (IsSpace(_text[_at]) || _text[_at] == ',')) ++_at;
    }
    // Takes the longest number at the cursor and stops there, so numbers may stand without a gap:
    // "1.5.5" reads as 1.5 and .5, and "10-5" as 10 and -5. On false the cursor stays before the
    // number, past any separators.
    bool Number() {
        SkipSeparators();
        std::size_t at = _at;
        if (at < _text.size() && (_text[at] == '+' || _text[at] == '-')) ++at;
        const std::size_t digits = at;
        while (at < _text.size() && IsDigit(_text[at])) ++at;
        // Digits on one side of the point are enough: "5." and ".5" pass, "." and "-" do not.
        bool hasDigits = at > digits;
        if (at < _text.size() && _text[at] == '.') {
            const std::size_t fraction = ++at;
            while (at < _text.size() && IsDigit(_text[at])) ++at;
            hasDigits = hasDigits || at > fraction;
        }
        if (!hasDigits) return false;
        if (at < _text.size() && (_text[at] == 'e' || _text[at] == 'E')) {
            std::size_t exponent = at + 1;
            if (exponent < _text.size() && (_text[exponent] == '+' || _text[exponent] == '-')) ++exponent;
            const std::size_t start = exponent;
            while (exponent < _text.size() && IsDigit(_text[exponent])) ++exponent;
            // An e without digits is no exponent and is left unread, so "2em" stops after the 2
            // and IsNumber refuses the rest.
            if (exponent > start) at = exponent;
        }
        _at = at;
        return true;
    }
    /// An arc's flag, which may stand right against the next number.
    bool Flag() {
        SkipSeparators();
        // Reads a single character, so "015" gives the flags 0 and 1 and leaves 5 for Number,
        // which would have taken all three digits as one.
        if (_at == _text.size() || (_text[_at] != '0' && _text[_at] != '1')) return false;
        ++_at;
        return true;
    }
    // Skips no blanks, so the unit has to touch its number: "5px" passes IsNumber and "5 px" does
    // not.
    bool Unit() {
        for (const std::string_view unit : {"px", "%"}) {
            if (_text.substr(_at).starts_with(unit)) {
                _at += unit.size();
                return true;
            }
        }
        return false;
    }
    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }
    // Does not test for the end; the caller has to have seen a character first.
    void Skip() { ++_at; }
    bool Take(char c) {
        SkipSeparators();
        if (Peek() != c) return false;
        ++_at;
        return true;
    }
    std::string_view Word() {
        SkipSeparators();
        const std::size_t start = _at;
        while (_at < _text.size() && std::isalpha(static_cast<unsigned char>(_text[_at]))) ++_at;
        return _text.substr(start, _at - start);
    }
    /// Where reading stopped, for the line that tells it.
    std::string_view Rest() const { return _text.substr(_at, 12); }

private:
    std::string_view _text;
    std::size_t _at = 0;
};

bool IsNumbers(std::string_view text, std::size_t least, std::size_t most) {
    Scanner scanner(text);
    std::size_t count = 0;
    // Each pass reads a number or returns, so the loop ends. No unit is taken: "5px" stops at the
    // p and fails.
    while (!scanner.AtEnd()) {
        if (!scanner.Number()) return false;
        ++count;
    }
    return count >= least && count <= most;
}

bool IsNumber(std::string_view text) {
    Scanner scanner(text);
    if (!scanner.Number()) return false;
    scanner.Unit();
    return scanner.AtEnd();
}

bool IsPathData(std::string_view text) {
    // How many numbers one group of each command takes. Small letters are looked up as capitals,
    // since relative commands take the same numbers.
    static const std::map<char, int> Arguments{{'M', 2}, {'L', 2}, {'T', 2}, {'H', 1}, {'V', 1},
                                               {'C', 6}, {'S', 4}, {'Q', 4}, {'A', 7}, {'Z', 0}};
    Scanner scanner(text);
    bool isFirst = true;
    while (!scanner.AtEnd()) {
        const char command = static_cast<char>(std::toupper(static_cast<unsigned char>(scanner.Peek())));
        const auto arguments = Arguments.find(command);
        // Also refuses a number where a command is due, as in "M0 0Z5 5", since Z takes none.
        if (arguments == Arguments.end() || (isFirst && command != 'M')) return false;
        scanner.Skip();
        isFirst = false;
        if (arguments->second == 0) continue;
        // A command repeats for as many groups of numbers as follow it, and takes at least one.
        do {
            for (int i = 0; i < arguments->second; ++i) {
                // An arc's group is two radii, a rotation, two flags and an end point, so the
                // flags are at 3 and 4.
                const bool isFlag = command == 'A' && (i == 3 || i == 4);
                if (!(isFlag ? scanner.Flag() : scanner.Number())) return false;
            }
            // "L1 2 3 4" goes round twice and passes; "L1 2 3" fails in its second group for want
            // of a number.
            scanner.SkipSeparators();
        } while (!scanner.AtEnd() && !std::isalpha(static_cast<unsigned char>(scanner.Peek())));
    }
    return !isFirst;
}

bool IsTransform(std::string_view text) {
    // The counts of numbers that each may take: rotate has an angle, or an angle and a centre, so
    // "rotate(45 8)" is refused.
    static const std::map<std::string_view, std::set<int>> Arguments{
        {"matrix", {6}}, {"translate", {1, 2}}, {"scale", {1, 2}}, {"rotate", {1, 3}}, {"skewX", {1}}, {"skewY", {1}}};
    Scanner scanner(text);
    while (!scanner.AtEnd()) {
        const auto arguments = Arguments.find(scanner.Word());
        if (arguments == Arguments.end() || !scanner.Take('(')) return false;
        int count = 0;
        for (; scanner.Number(); ++count) {
        }
        if (!scanner.Take(')') || !arguments->second.contains(count)) return false;
    }
    return true;
}

bool IsColor(std::string_view text) {
    return text.starts_with('#') && (text.size() == 4 || text.size() == 7) &&
           std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

enum class Kind { Number, Dashes, ViewBox, Pivot, Border, PathData, Points, Transform, Color, Paint, Id, Word };

// What an attribute's value has to be; Fits tests it and Wanted puts it in words.
struct Rule {
    Kind Is;
    /// For a choice.
    std::vector<std::string_view> Words = {};
};

// Holds the attributes whose value is not a plain number. One missing here is judged as a number
// by RuleOf, so a new attribute needs an entry here as well as in Elements, unless it is a number.
const std::map<std::string_view, Rule>& Rules() {
    static const std::map<std::string_view, Rule> rules{
        {"id", {Kind::Id}},
        {"fill", {Kind::Paint}},
        {"stroke", {Kind::Paint}},
        {"stop-color", {Kind::Color}},
        {"d", {Kind::PathData}},
        {"points", {Kind::Points}},
        {"transform", {Kind::Transform}},
        {"gradientTransform", {Kind::Transform}},
        {"viewBox", {Kind::ViewBox}},
        {"stroke-dasharray", {Kind::Dashes}},
        {"data-border", {Kind::Border}},
        {"data-pivot", {Kind::Pivot}},
        {"xmlns", {Kind::Word, {"http://www.w3.org/2000/svg"}}},
        {"stroke-linecap", {Kind::Word, {"butt", "round", "square"}}},
        {"stroke-linejoin", {Kind::Word, {"miter", "round", "bevel"}}},
        {"fill-rule", {Kind::Word, {"nonzero", "evenodd"}}},
        {"gradientUnits", {Kind::Word, {"userSpaceOnUse", "objectBoundingBox"}}},
        {"spreadMethod", {Kind::Word, {"pad", "reflect", "repeat"}}},
        {"data-filter", {Kind::Word, {"smooth", "mipmapped"}}},
        {"data-wrap", {Kind::Word, {"repeat", "clamp"}}},
    };
    return rules;
}

const Rule& RuleOf(std::string_view attribute) {
    static const Rule Numeric{Kind::Number};
    const auto found = Rules().find(attribute);
    return found == Rules().end() ? Numeric : found->second;
}

/// What each element draws with; every element also takes what paints and places it.
const std::map<std::string, std::set<std::string_view>, std::less<>>& Elements() {
    static const std::set<std::string_view> Shared{
        "id",        "fill",         "stroke",         "stroke-width",     "stroke-linecap",    "stroke-linejoin",
        "opacity",   "fill-opacity", "stroke-opacity", "stroke-dasharray", "stroke-dashoffset", "stroke-miterlimit",
        "fill-rule", "transform"};
    // Gradients and stops are listed without this, so they refuse shared attributes such as fill
    // or transform.
    const auto with = [](std::set<std::string_view> own) {
        own.insert(Shared.begin(), Shared.end());
        return own;
    };
    static const std::map<std::string, std::set<std::string_view>, std::less<>> elements{
        {"svg", with({"xmlns", "width", "height", "viewBox", "data-border", "data-pivot", "data-ppu", "data-detail",
                      "data-filter", "data-wrap"})},
        {"g", with({})},
        {"defs", with({})},
        {"path", with({"d"})},
        {"rect", with({"x", "y", "width", "height", "rx", "ry"})},
        {"circle", with({"cx", "cy", "r"})},
        {"ellipse", with({"cx", "cy", "rx", "ry"})},
        {"line", with({"x1", "y1", "x2", "y2"})},
        {"polyline", with({"points"})},
        {"polygon", with({"points"})},
        {"linearGradient", {"id", "x1", "y1", "x2", "y2", "gradientUnits", "gradientTransform", "spreadMethod"}},
        {"radialGradient", {"id", "cx", "cy", "r", "fx", "fy", "gradientUnits", "gradientTransform", "spreadMethod"}},
        {"stop", {"offset", "stop-color", "stop-opacity"}},
    };
    return elements;
}

// Good for one Check: the cursor, the open elements and the gradient names all stay as reading
// left them.
class Checker {
public:
    explicit Checker(std::string_view text) : _text(text) {}

    void Check() {
        CheckCharacters();
        // The declaration is accepted only here, after nothing but blanks. Between later tags it
        // reaches Open, which finds no name behind the < and fails.
        if (_text.substr(Skipped()).starts_with("<?xml"))
            Past("?>", "the XML declaration is not closed; end it with ?>");
        // Each branch moves the cursor on or throws, so the loop ends. Text within an element also
        // lands in the last branch.
        for (SkipOutside(); _at < _text.size(); SkipOutside()) {
            if (_text.substr(_at).starts_with("</")) {
                Close();
            } else if (_text[_at] == '<') {
                Open();
            } else {
                Fail("text stands outside every element; remove it, or the picture stops drawing there");
            }
        }
        if (!_open.empty()) Fail(fmt::format("<{}> is not closed; close it with </{}>", _open.back(), _open.back()));
        // Open lets no other element come first, so this is reached only when the text has no
        // element at all.
        if (!_hasRoot) Fail("it holds no <svg> element; draw the picture");
        for (const auto& [id, line] : _painted) {
            if (!_gradients.contains(id)) {
                // Thrown directly, since Fail would name the line where reading ended and not the
                // one that holds the paint.
                throw ValueError(fmt::format("line {}: url(#{}) names no gradient in the file{}", line, id,
                                             Suggest(id, {_gradients.begin(), _gradients.end()})));
            }
        }
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw ValueError(fmt::format("line {}: {}", 1 + std::count(_text.begin(), _text.begin() + _at, '\n'), problem));
    }

    void CheckCharacters() {
        for (; _at < _text.size(); ++_at) {
            const auto c = static_cast<unsigned char>(_text[_at]);
            if (c < 0x20 && !IsSpace(c)) Fail("it holds a control character; remove it");
            if (c < 0x80) continue;
            // A leading byte and as many continuation bytes as it announces.
            const int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
            // The length is tested first, so a character cut off by the end of the text is not
            // read past.
            if (length == 0 || _at + length > _text.size() ||
                !std::all_of(_text.begin() + _at + 1, _text.begin() + _at + length,
                             [](char next) { return (static_cast<unsigned char>(next) & 0xC0) == 0x80; })) {
                Fail("it is not UTF-8 text; write it again");
            }
            // The loop adds the last step itself: a character of two bytes moves the cursor by 1
            // here and by 1 there.
            _at += length - 1;
        }
        _at = 0;
    }

    // Returns the place and leaves the cursor, so that Open can tell whether a blank came before
    // an attribute.
    std::size_t Skipped() const {
        std::size_t at = _at;
        while (at < _text.size() && IsSpace(_text[at])) ++at;
        return at;
    }

    /// Moves past `end`, or fails with `problem`.
    void Past(std::string_view end, std::string_view problem) {
        const std::size_t found = _text.find(end, _at);
        if (found == _text.npos) Fail(problem);
        _at = found + end.size();
    }

    /// Blank space and comments; inside an element, also nothing else, since these elements hold no text.
    void SkipOutside() {
        for (;;) {
            _at = Skipped();
            if (!_text.substr(_at).starts_with("<!--")) return;
            // Stepping past the opening first keeps "<!-->" from counting as closed by its own
            // dashes.
            _at += 4;
            // The first double dash has to be the end, as XML allows none inside a comment.
            const std::size_t end = _text.find("--", _at);
            if (end == _text.npos || _text.substr(end).substr(0, 3) != "-->") {
                Fail("a comment is not closed; end it with -->, and write no -- inside it");
            }
            _at = end + 3;
        }
    }

    std::string_view Name() {
        const std::size_t start = _at;
        while (_at < _text.size() && IsNameCharacter(_text[_at])) ++_at;
        return _text.substr(start, _at - start);
    }

    void Close() {
        _at += 2;
        const std::string_view name = Name();
        _at = Skipped();
        if (_at == _text.size() || _text[_at] != '>') Fail(fmt::format("</{}> is not closed with >", name));
        // The innermost open element has to match, so closing a g while a path inside it is still
        // open fails.
        if (_open.empty() || _open.back() != name) {
            Fail(_open.empty() ? fmt::format("</{}> closes no element; remove it", name)
                               : fmt::format("</{}> closes <{}>; close each element in order", name, _open.back()));
        }
        _open.pop_back();
        ++_at;
    }

    void Open() {
        ++_at;
        const std::string name(Name());
        if (name.empty()) Fail("a < starts no element; mend the tag");
        const auto element = Elements().find(name);
        if (element == Elements().end()) {
            std::vector<std::string> known;
            for (const auto& [each, attributes] : Elements()) known.push_back(each);
            Fail(fmt::format("<{}> is not drawn{}; draw with paths, shapes and gradients", name, Suggest(name, known)));
        }
        // Compares two truth values: with nothing open only svg may come, and with something open
        // anything but svg. _hasRoot refuses a second svg after the first was closed.
        if (_open.empty() == (name != "svg") || (name == "svg" && _hasRoot)) {
            Fail(name == "svg" ? "an <svg> stands inside another, or after it; keep one <svg> around the picture"
                               : fmt::format("<{}> stands outside the <svg> element; move it in", name));
        }
        _hasRoot = true;
        std::set<std::string, std::less<>> given;
        for (;;) {
            // Kept to see whether a blank was skipped: attributes that touch leave _at where it
            // was and fail below.
            const std::size_t before = _at;
            _at = Skipped();
            if (_text.substr(_at).starts_with("/>")) {
                // An element that closes itself never goes on the stack, so no closing tag is
                // expected.
                _at += 2;
                return;
            }
            if (_at < _text.size() && _text[_at] == '>') {
                ++_at;
                _open.push_back(name);
                return;
            }
            if (_at == before || _at == _text.size()) {
                Fail(fmt::format("<{}> is not closed with > or />, or its attributes run together", name));
            }
            Attribute(name, element->second, given);
        }
    }

    void Attribute(const std::string& element, const std::set<std::string_view>& allowed,
                   std::set<std::string, std::less<>>& given) {
        const std::string name(Name());
        if (name.empty()) Fail(fmt::format("<{}> holds \"{}\", which is no attribute", element, _text.substr(_at, 12)));
        if (!allowed.contains(name)) {
            Fail(fmt::format("<{}> has no attribute \"{}\" that is drawn{}", element, name,
                             Suggest(name, {allowed.begin(), allowed.end()})));
        }
        if (!given.insert(name).second) Fail(fmt::format("<{}> gives {} twice; keep one", element, name));
        _at = Skipped();
        if (_at == _text.size() || _text[_at] != '=') Fail(fmt::format("<{}> {} has no = and value", element, name));
        ++_at;
        _at = Skipped();
        const char quote = _at < _text.size() ? _text[_at] : '\0';
        if (quote != '"' && quote != '\'') Fail(fmt::format("<{}> {}: quote its value", element, name));
        // The search for the end begins at start, so start is set first. The cursor then stays at
        // the value until it is judged, so that Fail and the lines kept for gradients point at it.
        const std::size_t start = ++_at, end = _text.find(quote, start);
        if (end == _text.npos) Fail(fmt::format("<{}> {}: its value is not closed with {}", element, name, quote));
        const std::string_view value = _text.substr(start, end - start);
        if (value.find_first_of("<&") != value.npos) {
            Fail(fmt::format("<{}> {}: its value holds < or &, which is no part of any value", element, name));
        }
        if (!Fits(element, name, value)) {
            Fail(fmt::format("<{}> {}=\"{}\" cannot be read as {}; mend it, or the picture stops drawing there",
                             element, name, value.substr(0, 40), Wanted(name)));
        }
        _at = end + 1;
    }

    // More than a test: it also notes the gradients that are defined and those that paints name,
    // for the end of Check.
    bool Fits(const std::string& element, const std::string& name, std::string_view value) {
        const Rule& rule = RuleOf(name);
        switch (rule.Is) {
            case Kind::Number: return IsNumber(value);
            case Kind::Dashes: return value == "none" || IsNumbers(value, 1, 64);
            case Kind::ViewBox: return IsNumbers(value, 4, 4);
            case Kind::Pivot: return IsNumbers(value, 1, 2);
            case Kind::Border: return IsNumbers(value, 1, 4);
            case Kind::PathData: return IsPathData(value);
            case Kind::Points: {
                Scanner scanner(value);
                int count = 0;
                for (; scanner.Number(); ++count) {
                }
                // Two numbers make a point, so "0,0 10,0 10" with its five is refused.
                return scanner.AtEnd() && count >= 2 && count % 2 == 0;
            }
            case Kind::Transform: return IsTransform(value);
            case Kind::Color: return IsColor(value);
            case Kind::Paint: {
                if (value == "none" || IsColor(value)) return true;
                if (!value.starts_with("url(#") || !value.ends_with(")")) return false;
                // Drops the five characters "url(#" and the closing bracket: "url(#sky)" has 9, so
                // 3 are taken from place 5. The tests above leave at least 6, so the length cannot
                // go below zero.
                const std::string_view id = value.substr(5, value.size() - 6);
                if (id.empty() || !std::ranges::all_of(id, IsNameCharacter)) return false;
                // emplace keeps the first line for an id that is painted with again.
                _painted.emplace(id, 1 + std::count(_text.begin(), _text.begin() + _at, '\n'));
                return true;
            }
            case Kind::Id: {
                if (value.empty() || !std::ranges::all_of(value, IsNameCharacter)) return false;
                // Only gradients have to differ in their ids; those of other elements are checked
                // for form alone.
                if (element.ends_with("Gradient") && !_gradients.emplace(value).second) {
                    Fail(fmt::format("two gradients have the id \"{}\"; rename one", value));
                }
                return true;
            }
            case Kind::Word: return std::ranges::find(rule.Words, value) != rule.Words.end();
        }
        // Each Kind returns above; a new one needs a case here and in Wanted.
        return false;
    }

    static std::string Wanted(const std::string& name) {
        const Rule& rule = RuleOf(name);
        switch (rule.Is) {
            case Kind::Number: return "a number";
            case Kind::Dashes: return "numbers";
            case Kind::ViewBox: return "four numbers";
            case Kind::Pivot: return "one or two numbers";
            case Kind::Border: return "one to four numbers";
            case Kind::PathData: return "path data";
            case Kind::Points: return "pairs of numbers";
            case Kind::Transform: return "transforms";
            case Kind::Color: return "a colour, #rgb or #rrggbb";
            case Kind::Paint: return "a colour, #rgb or #rrggbb, none, or url(#id) of a gradient";
            case Kind::Id: return "a name";
            case Kind::Word: return fmt::format("one of {}", fmt::join(rule.Words, ", "));
        }
        return "";
    }

    std::string_view _text;
    std::size_t _at = 0;
    std::vector<std::string> _open;
    bool _hasRoot = false;
    std::set<std::string, std::less<>> _gradients;
    /// Each gradient that a paint names, with the line that names it first.
    std::map<std::string, std::ptrdiff_t, std::less<>> _painted;
};

}  // namespace

void CheckSvg(std::string_view svg) {
    Checker(svg).Check();
}

}  // namespace engine
