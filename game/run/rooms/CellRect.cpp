/*
 * Splits the chosen cells of a rectangle into blocks greedily: a block starts at the first cell
 * still open, widens along its row, then takes further rows.
 */
#include "game/run/rooms/CellRect.h"

#include <algorithm>
#include <span>

namespace game {

std::vector<CellRect> CellRect::Cover(const std::function<bool(Cell)>& isChosen) const {
    std::vector<char> open(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) open[i] = isChosen(CellAt(i));

    std::vector<CellRect> blocks;
    for (int i = 0; i < Count(); ++i) {
        if (!open[i]) continue;
        CellRect block{CellAt(i), CellAt(i)};
        while (block.Max.x < Max.x && open[IndexOf(block.Max)]) ++block.Max.x;
        for (; block.Max.y < Max.y; ++block.Max.y) {
            const std::span row(&open[IndexOf({block.Min.x, block.Max.y})], static_cast<std::size_t>(block.Size().x));
            // A row joins only if it is open over the block's full width. Clearing it keeps later
            // blocks from overlapping this one.
            if (std::ranges::count(row, false) > 0) break;
            std::ranges::fill(row, false);
        }
        blocks.push_back(block);
    }
    return blocks;
}

}  // namespace game
