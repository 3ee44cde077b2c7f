#pragma once

#include "engine/core/Rect.h"

namespace engine {

class Reader;
class Value;

/// One of the nine points of a rectangle, row by row from the top.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 AnchorPoint(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

/// Room left along each edge. Content writes one number, [sides, ends] or [left, top, right, bottom].
struct Margins {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    /// Throws a `ValueError` on any other notation.
    static Margins From(const Value& value);

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Inside(const Rect& rect) const {
        return Rect::FromMinMax(rect.Min() + Vec2(Left, Bottom), rect.Max() - Vec2(Right, Top));
    }
};

void ReadValue(Margins& field, const Value& value, Reader& reader);

}  // namespace engine
