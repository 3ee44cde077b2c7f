/*
 * Bakes a room's distance fields into textures with one pixel for each sample. The shade field
 * starts from the shapes and the glow field from 0; stamps then raise both, and the ground texture
 * packs them with patch noise and wetness. Stamps have to come before the texture is made, as a
 * finished one does not follow later changes. The shapes are held by reference and must outlive
 * the mask.
 */
#include "game/run/rooms/terrain/GroundMask.h"

#include "engine/core/Random.h"

namespace game {

using namespace engine;

namespace {

constexpr float PatchFrequency = 0.21f;
/// Shade falls a little away from the sun, which shines from the west in every place.
constexpr Vec2 ShadeOffset{0.14f, -0.04f};

/// 1 up to the first distance, fading to 0 at the second.
float Falloff(float distance, float full, float none) {
    return 1 - glm::smoothstep(full, none, distance);
}

float RimShade(const TerrainShapes& shapes, Cell sample) {
    const float island = shapes.Island[sample];
    if (island > 0.4f) return Falloff(island, 0.8f, 3.2f);
    const float wall = shapes.Wall.At(shapes.Wall.PositionOf(sample) - ShadeOffset);
    // The strongest cause wins, so shades that overlap do not add up. At 0.5 inside the island's
    // edge the first term gives 0.85 * 0.5 = 0.425.
    return std::max({0.85f * Falloff(-island, -0.1f, 1.1f), Falloff(wall, 0.1f, 1.35f),
                     0.45f * Falloff(shapes.Pit[sample], -0.1f, 0.5f), Falloff(shapes.Grass[sample], -0.2f, 0.4f)});
}

void Stamp(DistanceField& field, Vec2 center, float radius, float core) {
    const CellRect near = field.SamplesNear(center, radius);
    for (int i = 0; i < near.Count(); ++i) {
        const Cell sample = near.CellAt(i);
        // Moves the sample towards 1 by the stamp's strength, so overlaps never pass 1: two stamps
        // of 0.5 on 0 give 0.75.
        field[sample] =
            Lerp(field[sample], 1, Falloff(Distance(field.PositionOf(sample), center), radius * core, radius));
    }
}

template <class Paint>
std::unique_ptr<Texture> TextureOver(const CellRect& samples, Paint paint) {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(samples.Count()));
    for (int i = 0; i < samples.Count(); ++i) pixels.emplace_back(paint(samples.CellAt(i)));
    // Max serves as the size, so the samples must start at (0, 0).
    auto texture = std::make_unique<Texture>(samples.Max.x, samples.Max.y);
    texture->SetPixels(0, 0, samples.Max.x, samples.Max.y, pixels);
    return texture;
}

}  // namespace

GroundMask::GroundMask(const TerrainShapes& shapes)
    : _shapes(shapes),
      _shade(shapes.Island.With([&](float, Cell sample) { return RimShade(shapes, sample); })),
      _glow(shapes.Grid, shapes.Cells, 0.0f) {}

void GroundMask::AddShade(Vec2 center, float radius) {
    Stamp(_shade, center + ShadeOffset * radius, radius, 0.35f);
}

void GroundMask::AddGlow(Vec2 center, float radius) {
    // A negative core puts even the centre on the fading part, at about 0.74.
    Stamp(_glow, center, radius, -0.5f);
}

std::unique_ptr<Texture> GroundMask::MakeTexture() const {
    const Vec2 shift = RandomGenerator(_shapes.Seed).InsideUnitCircle() * 40.0f + 50.0f;
    return TextureOver(_shade.Samples(), [&](Cell sample) {
        const Vec2 place = _shade.PositionOf(sample) * PatchFrequency + shift;
        const float patch = PerlinNoise(place.x, place.y) + _shapes.Wobble[sample];
        // The smaller distance joins the two shapes into one.
        const float wet = std::min(_shapes.Water[sample], _shapes.Mud[sample] + _shapes.Wobble[sample]);
        return Color{patch, _shade[sample], 0.5f + wet / 2, 1 - _glow[sample] / 2};
    });
}

std::unique_ptr<Texture> GroundMask::MakeIslandTexture() const {
    return TextureOver(_shade.Samples(), [&](Cell sample) {
        const float inside = Falloff(_shapes.Island[sample], -0.25f, 0.25f);
        return Color{inside, inside, inside, 1};
    });
}

Vec4 GroundMask::Mapping() const {
    const Vec2 scale = 1.0f / Vec2(_shapes.Cells.Size());
    const Vec3 corner = _shapes.Grid.CornerOf(_shapes.Cells.Min);
    // With 20 cells from x = -6 the scale is 0.05 and the offset 0.3, so x = -6 gives 0 and x = 14
    // gives 1.
    return {scale, -Vec2(corner.x, corner.z) * scale};
}

}  // namespace game
