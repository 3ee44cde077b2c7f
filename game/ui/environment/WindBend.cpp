/*
 * Turns knocks and wind into a twist: `WiggleFrom` sizes a knock, `FadeWiggle` lets it die away,
 * and `NextTwist` adds it to the wind and moves the twist. No state is kept here, so each caller
 * stores its own wiggle, velocity and twist between updates.
 */
#include "game/ui/environment/WindBend.h"

#include "engine/physics/Collider.h"
#include "game/characters/GameCharacter.h"

namespace game::WindBend {

using namespace engine;

namespace {

constexpr float ContactWiggle = 6;
constexpr float WiggleSmoothTime = 0.2f;
constexpr float SmallestWiggle = 0.01f;

float Beyond(float push, float deadZone) {
    return std::copysign(std::max(std::abs(push) - deadZone, 0.f), push);
}

}  // namespace

float WiggleFrom(const Collider& other, const Node& plant) {
    const Node& visitor = other.GetNode();
    if (visitor.Tag() == "FX/NoWiggle" || visitor.Tag() == GameCharacter::SightTag) return 0;
    return visitor.Position().x < plant.Position().x ? ContactWiggle : -ContactWiggle;
}

float FadeWiggle(float wiggle, float& velocity) {
    if (wiggle == 0) return 0;
    wiggle = SmoothDamp(wiggle, 0, velocity, WiggleSmoothTime, Infinity, Time::Delta());
    return std::abs(wiggle) < SmallestWiggle ? 0 : wiggle;
}

float NextTwist(float twist, float wind, float wiggle, float mass, float strength, float step) {
    // With twist 0, wind 2, no wiggle, mass 0.5, strength 1 and step 0.02, the result is 0.02 *
    // 1.5 = 0.03.
    return Clamp(twist * (1 - strength * step) + step * (Beyond(wiggle, mass) + Beyond(wind, mass)), -1, 1);
}

}  // namespace game::WindBend
