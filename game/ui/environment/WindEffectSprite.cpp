/*
 * Keeps the twist of a flat plant up to date for the classes built on it. `Plant` gives the copy
 * its random traits and ties it to its renderer's visibility, then `Bend` moves `_twist` each
 * frame, and the derived class draws it. A knock replaces the wiggle that the next `Bend` fades.
 */
#include "game/ui/environment/WindEffectSprite.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "game/run/map/Map.h"
#include "game/ui/environment/WindBend.h"

namespace game {

using namespace engine;

namespace {

constexpr float OffsetRange = 5;
constexpr float ScaleRange = 0.05f;

}  // namespace

void WindEffectSprite::Describe(Type<WindEffectSprite>& type) {
    type.Field("_mass", &WindEffectSprite::_mass).AtLeast(0);
    type.Field("_strength", &WindEffectSprite::_strength).AtLeast(0);
    type.Field("_collisionWiggle", &WindEffectSprite::_collisionWiggle);
}

bool WindEffectSprite::Plant(Renderer& renderer) {
    _randomOffset = DressingRandom().Range(-OffsetRange, OffsetRange);
    // Multiplies the size set in the scene by 0.95 to 1.05, so a second call would scale the plant
    // again.
    GetNode().SetLocalScale(GetNode().LocalScale() * DressingRandom().Range(1 - ScaleRange, 1 + ScaleRange));
    renderer.GetNode().GetOrAddComponent<VisibilityDetection>().Main = this;
    Renderer::WatchVisibility(renderer.GetNode());
    return DressingRandom().Value() < 0.5f;
}

void WindEffectSprite::Bend() {
    _wiggle = WindBend::FadeWiggle(_wiggle, _smoothWiggleVelocity);
    // The offset shifts where the wind is sampled, not the plant, so neighbours sway out of step.
    const float wind = Map::GetWindStrength(GetNode().Position().x + _randomOffset);
    _twist = WindBend::NextTwist(_twist, wind, _wiggle, _mass, _strength, Time::Delta());
}

void WindEffectSprite::OnTriggerEnter(Collider& other) {
    const float wiggle = WindBend::WiggleFrom(other, GetNode());
    if (_collisionWiggle && wiggle != 0) _wiggle = wiggle;
}

}  // namespace game
