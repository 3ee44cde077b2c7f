/*
 * Next advances the state and mixes it into 32 bits; the other draws are built on it, so the order
 * of calls decides what each one gets. Two shared generators are seeded together but advance
 * apart.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
/// A float holds 24 bits exactly.
constexpr float FloatSteps = 1 << 24;
/// Keeps the dressing's numbers unlike the game's for the same seed.
constexpr std::uint64_t DressingSalt = 0xD1B54A32D192ED03;
}  // namespace

std::uint32_t RandomGenerator::Next() {
    // SplitMix64: neighbouring seeds give unrelated numbers from the first draw on.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomGenerator::Value() {
    // Dropping 8 bits leaves 24, so the largest result is just under 1 and never rounds up to it.
    return static_cast<float>(Next() >> 8) / FloatSteps;
}

float RandomGenerator::Range(float min, float max) {
    // Dividing by one step less lets t reach 1. The draw happens even when the ends are equal.
    const float t = static_cast<float>(Next() >> 8) / (FloatSteps - 1);
    return min == max ? min : Lerp(min, max, t);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The product's upper half scales the draw without a division: with a count of 3, a draw of
    // 2^31 gives 1.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // The root spreads points evenly over the area; a plain radius would crowd the centre.
    const float radius = std::sqrt(Value());
    const float angle = Value() * 2 * Pi;
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height gives even points.
    const float height = Range(-1.f, 1.f);
    return DirectionOfYaw(Value() * 360) * std::sqrt(1 - height * height) + Up * height;
}

RandomGenerator& Random() {
    static RandomGenerator shared;
    return shared;
}

RandomGenerator& DressingRandom() {
    static RandomGenerator dressing(DressingSalt);
    return dressing;
}

void SeedRandom(std::uint64_t seed) {
    Random() = RandomGenerator(seed);
    DressingRandom() = RandomGenerator(seed ^ DressingSalt);
}

}  // namespace engine
