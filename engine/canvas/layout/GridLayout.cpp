/*
 * Measures and places equal cells row by row. Both passes derive the rows from the column count,
 * which may depend on the current width, so the width must be settled before heights are asked for
 * or set.
 */
#include "engine/canvas/layout/GridLayout.h"

namespace engine {

namespace {

float Extent(int cells, float size, float spacing) {
    // There is no spacing after the last cell: 3 cells of 10 with spacing 2 take 34.
    return cells > 0 ? static_cast<float>(cells) * (size + spacing) - spacing : 0;
}

}  // namespace

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("cell", &GridLayout::_cell);
    type.Field("spacing", &GridLayout::_spacing);
    type.Field("columns", &GridLayout::_columns).AtLeast(0);
    type.Field("alignLastRow", &GridLayout::_alignLastRow);
}

int GridLayout::MemberCount() const {
    return static_cast<int>(
        std::ranges::count_if(GetNode().Children(), [](const Node* child) { return Member(*child); }));
}

int GridLayout::ColumnCount() const {
    constexpr float Slack = 0.01f;
    if (_columns > 0) return _columns;
    // One extra spacing makes up for the last column, which has none: 34 + 2 over 12 gives 3. The
    // slack keeps rounding from losing a column that fits exactly.
    const float room = Transform().Size().x - _padding.Total().x + _spacing.x + Slack;
    return std::max(1, FloorToInt(room / (_cell.x + _spacing.x)));
}

float GridLayout::PreferredSize(int axis) const {
    const int count = MemberCount(), columns = ColumnCount();
    const int cells =
        axis == 0 ? std::min(count, columns) : CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
    return Extent(cells, _cell[axis], _spacing[axis]) + _padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
    const Rect area = _padding.Inside(Transform().LocalRect());
    const Vec2 align = AnchorPoint(_align), stride = _cell + _spacing;
    const int count = MemberCount(), columns = ColumnCount();
    // PreferredSize includes the padding that the area already lacks, so it is added back. With 40
    // to spare and a middle alignment, the rows start 20 below the top.
    const float top = area.Max().y - (area.height - PreferredSize(1) + _padding.Total().y) * (1 - align.y);
    int index = 0;
    for (const Node* node : GetNode().Children()) {
        RectTransform* child = Member(*node);
        if (!child) continue;
        const int row = index / columns, column = index++ % columns;
        // With 7 children in 3 columns, the last row counts 1 cell here and is aligned by that
        // width.
        const int inRow = _alignLastRow ? std::min(columns, count - row * columns) : columns;
        const float left = area.x + (area.width - Extent(inRow, _cell.x, _spacing.x)) * align.x;
        const Vec2 corner = Vec2(left, top - _cell.y) + Vec2(column, -row) * stride;
        child->SetSpan(axis, corner[axis], _cell[axis]);
    }
}

}  // namespace engine
