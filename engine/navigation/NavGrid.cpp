/*
 * Turns triangles into a flat grid with one area and one level per cell, using Recast's voxel
 * fields on the way. Walkable sources are rasterised first, blocking ones then clear what they
 * cover, and the highest surface of each column is kept. Last, `Erode` takes away the cells where
 * the agent's body would overlap an edge. Area numbers are stored one higher than in the sources,
 * since 0 means closed.
 */
#include "engine/navigation/NavGrid.h"

#include <recastnavigation/Recast.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float MaxCells = 4e6f;
// Levels are stored in eight bits, so the box must stay below 256 voxels in height.
constexpr float MaxLevels = 250;

// A single point that is not finite rules out the whole source.
bool IsUsable(const NavSource& source) {
    return !source.Triangles.empty() && std::ranges::all_of(source.Triangles, IsFinite);
}

void Rasterize(rcContext& context, const NavSource& source, const NavAgent& agent, rcHeightfield& field) {
    const float minUprightness = std::cos(agent.MaxSlope * DegToRad);
    const auto area = static_cast<unsigned char>(source.Area + 1);
    for (std::size_t i = 0; i + 2 < source.Triangles.size(); i += 3) {
        const Vec3 &a = source.Triangles[i], &b = source.Triangles[i + 1], &c = source.Triangles[i + 2];
        // Either winding will do: an underside lies below its top, and only the highest surface is kept.
        const Vec3 normal = Cross(b - a, c - a);
        // The normal's y over its length is the cosine of the slope, so a limit of 45 degrees asks
        // for more than 0.707. A triangle without area has a zero normal and is skipped here too.
        if (std::abs(normal.y) <= minUprightness * Length(normal)) continue;
        rcRasterizeTriangle(&context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c), area, field);
    }
}

/// The convex hull of the points, seen from above.
std::vector<Vec3> OutlineOf(std::vector<Vec3> points) {
    std::ranges::sort(points, [](Vec3 a, Vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vec3> hull;
    // The first pass walks the sorted points along one side of the hull, the second walks them
    // backwards along the other.
    for (int side = 0; side < 2; ++side) {
        const std::size_t start = hull.size();
        for (const Vec3& point : points) {
            // Drops the last point unless the way turns there in the right sense, so points in a
            // line and duplicates go as well. Counting from `start` protects the side already
            // finished.
            while (hull.size() >= start + 2 && Cross(hull.back() - hull.end()[-2], point - hull.back()).y <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // Each pass ends on the point where the other begins. The points must not be empty, which
        // `IsUsable` has checked for `Block`.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// Blocking by outline, unlike rasterising the faces, leaves no ground inside a solid and none on top of it.
void Block(rcContext& context, const NavSource& source, const NavAgent& agent, rcCompactHeightfield& field) {
    const std::vector<Vec3> outline = OutlineOf(source.Triangles);
    // Points that all lie in one vertical plane enclose no ground.
    if (outline.size() < 3) return;
    const auto [bottom, top] = std::ranges::minmax(source.Triangles, {}, [](Vec3 point) { return point.y; });
    // Reaches down by the agent's height, as a body would not fit beneath: a solid from 3 to 4
    // closes floors between 1 and 4 to an agent of height 2.
    rcMarkConvexPolyArea(&context, glm::value_ptr(outline[0]), static_cast<int>(outline.size()),
                         bottom.y - agent.Height, top.y, RC_NULL_AREA, field);
}

}  // namespace

NavGrid NavGrid::Build(const NavAgent& agent, std::span<const NavSource> sources, const Bounds& bounds,
                       std::uint32_t areaMask) {
    const float voxel = agent.VoxelSize;
    const Vec3 size = bounds.Size() / voxel;
    // Written as a negated whole so that sizes that are not a number fail as well.
    if (!(size.x >= 1 && size.z >= 1 && size.y > 0 && size.x * size.z <= MaxCells && size.y <= MaxLevels)) {
        Log::Error("Navigation cannot be built in a box of {} x {} x {} voxels.", size.x, size.y, size.z);
        return {};
    }

    NavGrid grid{.VoxelSize = voxel, .Width = RoundToInt(size.x), .Depth = RoundToInt(size.z)};
    // A surface is rounded up to the next voxel: starting half a voxel low keeps one at a round height from wavering.
    const Vec3 min = bounds.Min - Up * (voxel / 2);
    // Ground 2 voxels above the box's floor is 2.5 above the field's, is rounded up to level 3,
    // and counted from this lower origin is at 2 again.
    grid.Origin = bounds.Min - Up * voxel;

    rcContext context(false);
    const std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> solid(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *solid, grid.Width, grid.Depth, glm::value_ptr(min), glm::value_ptr(bounds.Max),
                        voxel, voxel);
    for (const NavSource& source : sources) {
        const bool isWalked = source.Area != NavSettings::NotWalkable && (areaMask >> source.Area & 1) != 0;
        if (isWalked && IsUsable(source)) Rasterize(context, source, agent, *solid);
    }

    const std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> open(rcAllocCompactHeightfield(),
                                                                                      rcFreeCompactHeightfield);
    // The height is rounded up so that the body fits: 1.8 at a voxel of 0.25 is 7.2, so 8 voxels.
    rcBuildCompactHeightfield(&context, CeilToInt(agent.Height / voxel), RoundToInt(agent.StepHeight / voxel), *solid,
                              *open);
    // The compact field keeps every span that has an area; those with another above them are no floor.
    for (int i = 0; i < open->spanCount; ++i) {
        if (open->spans[i].h < CeilToInt(agent.Height / voxel)) open->areas[i] = RC_NULL_AREA;
    }
    // Done after all ground is in the field, and whatever the mask, so the order of the sources
    // does not matter.
    for (const NavSource& source : sources) {
        if (source.Area == NavSettings::NotWalkable && IsUsable(source)) Block(context, source, agent, *open);
    }

    grid.Cells.resize(static_cast<std::size_t>(grid.Width * grid.Depth));
    for (std::size_t i = 0; i < grid.Cells.size(); ++i) {
        const rcCompactCell& column = open->cells[i];
        if (column.count == 0) continue;
        // Recast stores a column's spans from the bottom up. If the highest is closed, the cell is
        // closed, even with open floor beneath it.
        const unsigned highest = column.index + column.count - 1u;
        grid.Cells[i] = {open->areas[highest], static_cast<std::uint8_t>(open->spans[highest].y)};
    }
    grid.Erode(RoundToInt(agent.Radius / voxel), RoundToInt(agent.StepHeight / voxel));
    return grid;
}

/// The library's own erosion measures diagonals too long, which puts corners where a body cannot get to.
void NavGrid::Erode(int radius, int climb) {
    // Row by row, how many cells to either side are closer than the radius to some part of the middle one.
    std::vector<int> reach;
    for (int rows = 0; rows <= radius; ++rows) {
        // Cells that are `rows` apart have one whole row fewer between their nearest edges. For a
        // radius of 5 the reaches are 5, 5, 5, 5, 4 and 3.
        const int gap = std::max(rows - 1, 0);
        reach.push_back(CeilToInt(std::sqrt(static_cast<float>(radius * radius - gap * gap))));
    }
    // Edges are looked for in the untouched cells; clearing in place would make new edges and eat
    // on across the grid.
    std::vector<Cell> eroded = Cells;
    const auto clearRound = [&](int x, int z) {
        for (int row = std::max(z - radius, 0); row <= std::min(z + radius, Depth - 1); ++row) {
            const int first = std::max(x - reach[std::abs(row - z)], 0);
            const int last = std::min(x + reach[std::abs(row - z)], Width - 1);
            for (int column = first; column <= last; ++column) eroded[row * Width + column].Area = 0;
        }
    };
    for (int z = 0; z < Depth; ++z) {
        for (int x = 0; x < Width; ++x) {
            const Cell& cell = At(x, z);
            if (cell.Area == 0) continue;
            for (const auto& [nextX, nextZ] : {std::pair(x - 1, z), {x + 1, z}, {x, z - 1}, {x, z + 1}}) {
                // The round is drawn about the neighbour, which may lie outside the grid. At too
                // high a step both cells are open and each sees the other, so both sides are
                // cleared. `At` is reached only for an open neighbour.
                if (!IsOpen(nextX, nextZ) || std::abs(At(nextX, nextZ).Level - cell.Level) > climb)
                    clearRound(nextX, nextZ);
            }
        }
    }
    Cells = std::move(eroded);
}

// Finds the open cell whose centre is nearest in all three dimensions, and returns the point
// unchanged when none is within reach.
Vec3 NavGrid::Snap(Vec3 point, float reach) const {
    const Vec3 place = (point - Origin) / VoxelSize;
    const float cells = reach / VoxelSize;
    Vec3 nearest = point;
    for (int z = std::max(FloorToInt(place.z - cells), 0); z < std::min(CeilToInt(place.z + cells), Depth); ++z) {
        for (int x = std::max(FloorToInt(place.x - cells), 0); x < std::min(CeilToInt(place.x + cells), Width); ++x) {
            const Vec3 center = Origin + Vec3(x + 0.5f, At(x, z).Level, z + 0.5f) * VoxelSize;
            if (!IsOpen(x, z) || Distance(center, point) > reach) continue;
            nearest = center;
            // Shrinking the reach makes it the best distance so far, so only centres at least as
            // near can replace this one.
            reach = Distance(center, point);
        }
    }
    return nearest;
}

}  // namespace engine
