/*
 * Builds and reshapes a lattice of signed distances to the outline of chosen cells. The
 * constructor measures each sample against blocks of both kinds and subtracts the two distances.
 * At blends between samples, and OutwardAt takes the slope of that. Grown, Inverted and Smoothed
 * leave the field alone and answer a changed copy through With.
 */
#include "game/run/rooms/terrain/DistanceField.h"

namespace game {

using namespace engine;

// The origin is the first sample's place, 0.125 in from the corner of the cells. The values are
// sized from the samples, which therefore must be declared before them.
DistanceField::DistanceField(const RoomGrid& grid, const CellRect& cells, float value)
    : _samples{{}, cells.Size() * SamplesPerCell},
      _origin(Vec2(grid.CornerOf(cells.Min).x, grid.CornerOf(cells.Min).z) + Step / 2),
      _values(static_cast<std::size_t>(_samples.Count()), value) {}

DistanceField::DistanceField(const RoomGrid& grid, const CellRect& cells, const std::function<bool(Cell)>& isInside)
    : DistanceField(grid, cells, Range) {
    // The distance to the nearest block of the other kind, each block telling the samples round it.
    std::vector<float> depths(_values.size(), Range);
    for (const bool inside : {true, false}) {
        std::vector<float>& distances = inside ? _values : depths;
        for (const CellRect& block : cells.Cover([&](Cell cell) { return isInside(cell) == inside; })) {
            const Cell min = (block.Min - cells.Min) * SamplesPerCell, max = (block.Max - cells.Min) * SamplesPerCell;
            // Blocks farther off than 16 samples could not lower a distance that starts at Range.
            const int reach = CeilToInt(Range / Step);
            for (int y = std::max(min.y - reach, 0); y < std::min(max.y + reach, _samples.Max.y); ++y) {
                // Measured from the sample's centre, in steps, and 0 within the block's rows.
                const float dy = std::max({min.y - y - 0.5f, y + 0.5f - max.y, 0.0f});
                for (int x = std::max(min.x - reach, 0); x < std::min(max.x + reach, _samples.Max.x); ++x) {
                    const float dx = std::max({min.x - x - 0.5f, x + 0.5f - max.x, 0.0f});
                    float& distance = distances[y * _samples.Max.x + x];
                    distance = std::min(distance, std::sqrt(dx * dx + dy * dy) * Step);
                }
            }
        }
    }
    // One of the two is 0 at every sample. Beside a straight edge the samples get -0.125 and
    // 0.125, which puts the zero on the edge itself.
    for (std::size_t i = 0; i < _values.size(); ++i) _values[i] -= depths[i];
}

CellRect DistanceField::SamplesNear(Vec2 point, float reach) const {
    // Max is exclusive, so both ends round up: 2.3 to 5.6 gives samples 3, 4 and 5. A square
    // wholly off the lattice is clamped to an empty block.
    const Cell min(glm::ceil((point - reach - _origin) / Step)), max(glm::ceil((point + reach - _origin) / Step));
    return {glm::clamp(min, _samples.Min, _samples.Max), glm::clamp(max, _samples.Min, _samples.Max)};
}

float DistanceField::At(Vec2 point) const {
    const Vec2 place = glm::clamp((point - _origin) / Step, Vec2(), Vec2(_samples.Max - 1));
    // Keeps a neighbour on the far side even at the last sample, where the part becomes 1.
    const Cell low = glm::min(Cell(place), _samples.Max - 2);
    const Vec2 part = place - Vec2(low);
    const auto alongRow = [&](int y) { return Lerp((*this)[{low.x, y}], (*this)[{low.x + 1, y}], part.x); };
    return Lerp(alongRow(low.y), alongRow(low.y + 1), part.y);
}

Vec2 DistanceField::OutwardAt(Vec2 point) const {
    const Vec2 alongX{Step, 0}, alongZ{0, Step};
    return Normalized(Vec2(At(point + alongX) - At(point - alongX), At(point + alongZ) - At(point - alongZ)));
}

DistanceField DistanceField::Grown(float distance) const {
    // A sample 0.3 outside is 0.2 inside after growing by 0.5.
    return With([distance](float value, Cell) { return value - distance; });
}

DistanceField DistanceField::Inverted() const {
    return With([](float value, Cell) { return -value; });
}

DistanceField DistanceField::Smoothed(int passes) const {
    DistanceField result = *this;
    for (int pass = 0; pass < passes; ++pass) {
        for (const Cell& axis : {Cell(1, 0), Cell(0, 1)}) {
            result = result.With([&](float value, Cell sample) {
                const Cell before = glm::max(sample - axis, 0), after = glm::min(sample + axis, _samples.Max - 1);
                // With fills a copy, so the neighbours read here are still those from before this
                // step. An even slope stays as it is: -0.125, 0.125, 0.375 gives 0.125 again.
                return (result[before] + 2 * value + result[after]) / 4;
            });
        }
    }
    return result;
}

}  // namespace game
