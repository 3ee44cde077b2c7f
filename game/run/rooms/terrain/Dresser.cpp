/*
 * Places a style's models by cell, along the path or strewn at random, and merges them into plots
 * of ground. The three ways of placing end in Stand, which picks a model, appends its geometry to
 * a plot and paints shade and glow into the mask. They draw on one seeded generator, so changing
 * the order of calls changes the result. Claims last from one Strew to the next, so earlier
 * scatters get their room first.
 */
#include "game/run/rooms/terrain/Dresser.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr Vec2 PlotSize{2.5f, 4};
constexpr float PathStride = 1.35f, PathWeave = 0.22f;
/// How much lighter or darker one copy of a model may be than another.
constexpr float ToneVariety = 0.06f;

}  // namespace

void Dresser::DressCells(RoomCell cell, const DressingKind& kind) {
    const CellRect area = _shapes.Grid.Area();
    for (int i = 0; i < area.Count(); ++i) {
        if (_shapes.Grid.Cells[i] != cell) continue;
        const Vec3 center = _shapes.Grid.CenterOf(area.CellAt(i));
        Stand(kind, {center.x, center.z}, _random.Range(kind.Scale.x, kind.Scale.y));
    }
}

void Dresser::DressPath(const DressingKind& kind) {
    const RoomGrid& grid = _shapes.Grid;
    const Vec3 exit = grid.CenterOf(grid.Area().CellAt(grid.Exit));
    float weave = PathWeave;
    // Runs north from the exit to the far edge of the shaped cells, changing sides at each step.
    for (float z = exit.z; z < grid.CornerOf(_shapes.Cells.Max).z; z += PathStride, weave = -weave) {
        Stand(kind, {exit.x + weave, z}, _random.Range(kind.Scale.x, kind.Scale.y));
    }
}

void Dresser::Strew(const Scatter& scatter) {
    const DistanceField& shape = _shapes.Of(scatter.Shape);
    const Vec2 min = shape.PositionOf({}), max = shape.PositionOf(shape.Samples().Max - 1);
    // Density counts tries per cell: 600 cells at 0.5 give 300. Refused points are not tried
    // again, so fewer may stand.
    const int tries = RoundToInt(static_cast<float>(_shapes.Cells.Count()) * scatter.Density);
    for (int i = 0; i < tries; ++i) {
        const Vec2 point{_random.Range(min.x, max.x), _random.Range(min.y, max.y)};
        // Distances are not exact beyond Range, so a limit set at Range takes in everything
        // farther: 4.6 counts as 4.
        const float distance = Clamp(shape.At(point), -DistanceField::Range, DistanceField::Range);
        if (distance < scatter.Between.x || distance > scatter.Between.y) continue;

        const float scale = _random.Range(scatter.Scale.x, scatter.Scale.y);
        const Claim claim{point, scatter.Room * scale};
        const auto isInTheWay = [&](const Claim& other) {
            return Distance(point, other.Center) < claim.Radius + other.Radius;
        };
        // A scatter without room neither avoids others nor keeps them away.
        if (claim.Radius > 0) {
            if (std::ranges::any_of(_claims, isInTheWay)) continue;
            _claims.push_back(claim);
        }
        Stand(scatter, point, scale);
    }
}

void Dresser::Stand(const DressingKind& kind, Vec2 point, float scale) {
    if (kind.Models.empty()) return;
    const Mesh& model = *kind.Models[_random.Range(0, static_cast<int>(kind.Models.size()))];
    const Vec2 lean = _random.InsideUnitCircle() * kind.Lean;
    // The turn about the upright applies first, then the lean, so the turn does not swing the
    // direction of the lean.
    const Quat rotation = Euler(lean.x, 0, lean.y) * Euler(0, _random.Range(-kind.Turn, kind.Turn), 0);

    // Rows along z come first in the key: x = 6, z = -3 falls in plot {-1, 2}. The whole model
    // goes where its foot stands, even if it reaches over the plot's edge.
    MeshData& plot = _plots[{FloorToInt(point.y / PlotSize.y), FloorToInt(point.x / PlotSize.x)}];
    const std::size_t first = plot.Positions.size();
    plot.Append(model.Geometry(), Compose({point.x, kind.Height, point.y}, rotation, Vec3(scale)));
    const float tone = 1 + _random.Range(-ToneVariety, ToneVariety);
    // Starts at the vertices just added, so models already in the plot keep their tone.
    for (std::size_t i = first; i < plot.Colors.size(); ++i) {
        const Color color = plot.Colors[i].ToColor();
        plot.Colors[i] = (color * tone).WithAlpha(color.a);
    }

    if (kind.Shade > 0) _mask.AddShade(point, kind.Shade * scale);
    if (kind.Glow > 0) _mask.AddGlow(point, kind.Glow * scale);
}

}  // namespace game
