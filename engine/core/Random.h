#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// A small generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t Next();
    /// In [0, 1), so that `Value() < 1` always holds.
    float Value();
    /// Includes both ends.
    float Range(float min, float max);
    /// Excludes the upper end; answers `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

/// The generator of everything that plays: rooms, bonuses, hits, monsters' choices. `engine::Random().Range(0, 3)`.
/// The host seeds it; assign to reseed.
RandomGenerator& Random();

/// The generator of what only shows or sounds: props' looks, wind, particles, the scatter of hit numbers, sounds'
/// clips and pitch. It is apart from `Random`, so that more or less dressing leaves every fight as it was. The host
/// seeds it from the same seed.
RandomGenerator& DressingRandom();

/// Gives both generators their start from one seed.
void SeedRandom(std::uint64_t seed);

}  // namespace engine
