#pragma once

#include "engine/render/textures/Texture.h"
#include "game/run/rooms/terrain/TerrainShapes.h"

namespace game {

/// The picture from above that tells the ground's shaders where the patches, shade, wet ground and pools of light are.
/// The colours are the material's, so a background can change them.
class GroundMask {
public:
    explicit GroundMask(const TerrainShapes& shapes);

    void AddShade(engine::Vec2 center, float radius);
    void AddGlow(engine::Vec2 center, float radius);

    /// Red: noise for patches. Green: shade. Blue: 0.5 plus half the distance to water or mud. Alpha: 1 less half the
    /// glow.
    std::unique_ptr<engine::Texture> MakeTexture() const;
    /// White on the island, fading to black over its edge.
    std::unique_ptr<engine::Texture> MakeIslandTexture() const;
    /// Takes a point (x, z) of the room to either texture: multiply by the first two, add the last two.
    engine::Vec4 Mapping() const;

private:
    const TerrainShapes& _shapes;
    DistanceField _shade, _glow;
};

}  // namespace game
