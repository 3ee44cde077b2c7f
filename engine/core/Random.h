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

/// The generator that the game shares: `engine::Random().Range(0, 3)`. The host seeds it; assign to reseed.
RandomGenerator& Random();

}  // namespace engine
