/*
 * Expands the short notations for rectangles, images and texts into the component objects they
 * stand for. AddCanvasAbbreviations registers one function for each with Content; the function
 * takes the written value and returns an object keyed by component name. Notations that fit no
 * form end in a ValueError.
 */
#include "engine/canvas/Abbreviations.h"

#include "engine/assets/Content.h"
#include "engine/canvas/Anchor.h"

namespace engine {

namespace {

/// In the order of `Anchor`.
const std::vector<std::string> AnchorNames = {"top-left", "top",         "top-right", "left",        "center",
                                              "right",    "bottom-left", "bottom",    "bottom-right"};

// The position in the list becomes the enum's value, so both must keep the same order.
Anchor AnchorNamed(const std::string& name) {
    const auto found = std::ranges::find(AnchorNames, name);
    if (found == AnchorNames.end())
        throw ValueError(fmt::format("\"{}\" is no anchor{}", name, Suggest(name, AnchorNames)));
    return static_cast<Anchor>(found - AnchorNames.begin());
}

// A lone value counts as a list of one. Callers rely on getting at least one item when they read
// the front.
Value::List Items(const Value& value) {
    Value::List items = value.IsList() ? value.AsList() : Value::List(1, value);
    if (items.empty()) throw ValueError("the list is empty");
    return items;
}

bool IsColor(const Value& value) {
    return value.IsString() && value.AsString().starts_with('#');
}

Value RectNode(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta) {
    const auto pair = [](Vec2 v) { return Value(Value::List{v.x, v.y}); };
    return Value::Object({{"RectTransform", Value::Object({{"anchorMin", pair(anchorMin)},
                                                           {"anchorMax", pair(anchorMax)},
                                                           {"pivot", pair(pivot)},
                                                           {"anchoredPosition", pair(position)},
                                                           {"sizeDelta", pair(sizeDelta)}})}});
}

Value ExpandRect(const Value& value) {
    Value::List items = Items(value);
    Vec2 anchor(0.5f), pivot(0.5f);
    if (!items.front().IsNumber()) {
        // Copied, because erasing the first item would destroy what a reference points to.
        const Value head = items.front();
        items.erase(items.begin());
        if (head.IsList()) {
            if (head.AsList().size() != 2) throw ValueError("an anchor is a name, or two fractions");
            anchor = {head.AsList()[0].AsFloat(), head.AsList()[1].AsFloat()};
        } else if (head.AsString() == "fill") {
            const Margins margins = items.empty() ? Margins() : Margins::From(items);
            // In a parent 100 wide, margins of 10 on the left and 30 on the right give a width of
            // 100 - 40 and a centre moved by (10 - 30) / 2 = -10, so the rectangle runs from 10 to
            // 70.
            const Vec2 shift(margins.Left - margins.Right, margins.Bottom - margins.Top);
            return RectNode(Vec2(0), Vec2(1), pivot, shift * 0.5f, -margins.Total());
        } else {
            // A named anchor is also the pivot, so "top-left" puts corner on corner. Two
            // fractions, or no anchor at all, keep the pivot in the centre.
            anchor = pivot = AnchorPoint(AnchorNamed(head.AsString()));
        }
    }
    if (items.size() != 2 && items.size() != 4) {
        throw ValueError(
            "expected \"fill\", [\"fill\", margins...], [anchor, width, height] or [anchor, x, y, width, height]");
    }

    const Vec2 position = items.size() == 4 ? Vec2(items[0].AsFloat(), items[1].AsFloat()) : Vec2();
    const Vec2 size(items[items.size() - 2].AsFloat(), items.back().AsFloat());
    Vec2 min = anchor, max = anchor;
    for (const int axis : {0, 1}) {
        // A size of 0 or less stretches that axis over the parent and is then the difference from
        // it: ["top", 0, 40] is as wide as the parent and 40 high, and -20 instead of 0 makes it
        // 20 narrower.
        if (size[axis] > 0) continue;
        min[axis] = 0;
        max[axis] = 1;
    }
    return RectNode(min, max, pivot, position, size);
}

Value ExpandImage(const Value& value) {
    Value image = Value::Object();
    // Order does not matter; of two items of the same kind, the later one wins.
    for (const Value& item : Items(value)) image[IsColor(item) ? "color" : "sprite"] = item;
    return Value::Object({{"RectTransform", Value::Object()}, {"Image", image}});
}

Value ExpandText(const Value& value) {
    const Value::List items = Items(value);
    // The first item is the text whatever it looks like, even with a leading '#'. The rest are
    // told apart by kind.
    Value label = Value::Object({{"text", items.front()}});
    for (const Value& item : std::span(items).subspan(1)) {
        if (item.IsNumber()) {
            label["size"] = item;
        } else if (IsColor(item)) {
            label["color"] = item;
        } else {
            label["align"] = EnumName(AnchorNamed(item.AsString()));
        }
    }
    return Value::Object({{"RectTransform", Value::Object()}, {"Label", label}});
}

}  // namespace

void AddCanvasAbbreviations() {
    Content::AddAbbreviation("rect", ExpandRect);
    Content::AddAbbreviation("image", ExpandImage);
    Content::AddAbbreviation("text", ExpandText);
}

}  // namespace engine
