/*
 * Reads margins from a number or a list of one, two or four, and refuses other lengths.
 */
#include "engine/canvas/Anchor.h"

#include "engine/core/Value.h"

namespace engine {

Margins Margins::From(const Value& value) {
    const Value::List items = value.IsList() ? value.AsList() : Value::List(1, value);
    if (items.size() != 1 && items.size() != 2 && items.size() != 4) {
        throw ValueError("expected a number, [sides, ends] or [left, top, right, bottom]");
    }
    // Short lists wrap round: [8, 4] gives left 8, top 4, right 8, bottom 4.
    const auto edge = [&](std::size_t index) { return items[index % items.size()].AsFloat(); };
    return {edge(0), edge(1), edge(2), edge(3)};
}

void ReadValue(Margins& field, const Value& value, Reader&) {
    field = Margins::From(value);
}

}  // namespace engine
