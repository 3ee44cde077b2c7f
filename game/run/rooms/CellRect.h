#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace game {

using Cell = glm::ivec2;

/// A block of cells of some grid. `Max` is the first cell beyond it.
struct CellRect {
    bool Contains(Cell cell) const { return cell.x >= Min.x && cell.x < Max.x && cell.y >= Min.y && cell.y < Max.y; }
    Cell Size() const { return Max - Min; }
    int Count() const { return Size().x * Size().y; }
    /// Cells are numbered in rows.
    int IndexOf(Cell cell) const { return (cell.y - Min.y) * Size().x + cell.x - Min.x; }
    Cell CellAt(int index) const { return Min + Cell(index % Size().x, index / Size().x); }

    /// Covers the chosen cells with few blocks that do not overlap.
    std::vector<CellRect> Cover(const std::function<bool(Cell)>& isChosen) const;

    Cell Min, Max;
};

}  // namespace game
