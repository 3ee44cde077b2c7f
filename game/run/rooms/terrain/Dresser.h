#pragma once

#include <map>

#include "engine/core/Random.h"
#include "game/run/rooms/terrain/GroundMask.h"

namespace game {

/// Stands a style's models in and round a room, the same way every time, and merges them into a few meshes.
class Dresser {
public:
    using Plots = std::map<std::pair<int, int>, engine::MeshData>;

    /// What it stands paints its shade and glow into the mask.
    Dresser(const TerrainShapes& shapes, GroundMask& mask) : _shapes(shapes), _mask(mask), _random(shapes.Seed) {}

    void DressCells(RoomCell cell, const DressingKind& kind);
    /// Lays a row of them along the path that leads away from the exit.
    void DressPath(const DressingKind& kind);
    void Strew(const Scatter& scatter);

    /// Plots of the ground, in rows, so that those out of view are not drawn.
    Plots TakePlots() { return std::move(_plots); }

private:
    struct Claim {
        engine::Vec2 Center;
        float Radius;
    };

    void Stand(const DressingKind& kind, engine::Vec2 point, float scale);

    const TerrainShapes& _shapes;
    GroundMask& _mask;
    engine::RandomGenerator _random;
    std::vector<Claim> _claims;
    Plots _plots;
};

}  // namespace game
