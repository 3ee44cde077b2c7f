#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/navigation/NavSettings.h"
#include "engine/navigation/NavSource.h"

namespace engine {

/// Where an agent's centre can stand, voxel by voxel, before any obstacle is carved. Tiles are cut from it.
struct NavGrid {
    struct Cell {
        /// 0 where nobody can stand, else the area's number plus 1.
        std::uint8_t Area = 0;
        /// In voxels above `Origin`.
        std::uint8_t Level = 0;
    };

    /// Only the sources of the areas in the mask are walked on. An absurd box gives a logged error and no cells.
    static NavGrid Build(const NavAgent& agent, std::span<const NavSource> sources, const Bounds& bounds,
                         std::uint32_t areaMask);

    const Cell& At(int x, int z) const { return Cells[static_cast<std::size_t>(z * Width + x)]; }

    bool IsOpen(int x, int z) const { return x >= 0 && x < Width && z >= 0 && z < Depth && At(x, z).Area != 0; }
    /// The middle of the nearest open cell within reach, or else the point itself.
    Vec3 Snap(Vec3 point, float reach) const;
    /// Closes the cells within so many of a closed one, or of a ledge higher than `climb`.
    void Erode(int radius, int climb);

    Vec3 Origin;
    float VoxelSize = 1;
    int Width = 0, Depth = 0;
    std::vector<Cell> Cells;
};

}  // namespace engine
