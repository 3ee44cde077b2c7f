#pragma once

#include <map>

#include "engine/core/Random.h"
#include "game/run/rooms/terrain/GroundMask.h"

namespace game {

/// Stands a style's models in and round a room, the same way every time, and merges them into a few meshes.
class Dresser {
public:
    /// What it stands paints its shade and glow into the mask.
    Dresser(const TerrainShapes& shapes, GroundMask& mask) : _shapes(shapes), _mask(mask), _random(shapes.Seed) {}

    void DressCells(RoomCell cell, const DressingKind& kind);
    void Strew(const Scatter& scatter);

    /// Strips across the room from south to north, so that those out of view are not drawn.
    std::map<int, engine::MeshData> TakeStrips() { return std::move(_strips); }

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
    std::map<int, engine::MeshData> _strips;
};

}  // namespace game
