#pragma once

#include "game/run/rooms/RoomGrid.h"

namespace game {

/// A shape on the ground, as the distance to its outline at every point of a lattice: negative inside.
/// Smoothing the distances rounds the shape's corners and leaves its straight edges where they are.
class DistanceField {
public:
    static constexpr int SamplesPerCell = 4;
    static constexpr float Step = 1.0f / SamplesPerCell;
    /// Distances beyond this are not worked out.
    static constexpr float Range = 4;

    /// One value all over those cells of the grid's plane.
    DistanceField(const RoomGrid& grid, const CellRect& cells, float value);
    /// The shape of the chosen cells.
    DistanceField(const RoomGrid& grid, const CellRect& cells, const std::function<bool(Cell)>& isInside);

    /// The lattice. Its points lie half a step inside the cells, so that none is on an outline.
    const CellRect& Samples() const { return _samples; }
    engine::Vec2 PositionOf(Cell sample) const { return _origin + engine::Vec2(sample) * Step; }
    /// The samples within a square round the point.
    CellRect SamplesNear(engine::Vec2 point, float reach) const;

    float& operator[](Cell sample) { return _values[_samples.IndexOf(sample)]; }
    float operator[](Cell sample) const { return _values[_samples.IndexOf(sample)]; }
    /// Between the samples. Points are (x, z) in the room's space.
    float At(engine::Vec2 point) const;
    /// The unit direction out of the shape.
    engine::Vec2 OutwardAt(engine::Vec2 point) const;

    /// A copy with `change(value, sample)` for every value.
    template <class Change>
    DistanceField With(Change change) const {
        DistanceField result = *this;
        for (Cell sample; sample.y < _samples.Max.y; ++sample.y) {
            for (sample.x = 0; sample.x < _samples.Max.x; ++sample.x) result[sample] = change((*this)[sample], sample);
        }
        return result;
    }
    /// A negative distance shrinks it.
    DistanceField Grown(float distance) const;
    DistanceField Inverted() const;
    DistanceField Smoothed(int passes) const;

private:
    CellRect _samples;
    engine::Vec2 _origin;
    std::vector<float> _values;
};

}  // namespace game
