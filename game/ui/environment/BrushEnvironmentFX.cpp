/*
 * Counts the friendly cloaked sight capsules inside the bush's trigger and eases the wind sprite
 * between white and FadeColor. The trigger events change the count alone; OnAfterFrame turns it
 * into a target of 0 or 1 and moves the tint towards it.
 */
#include "game/ui/environment/BrushEnvironmentFX.h"

#include "engine/physics/CapsuleCollider.h"
#include "game/characters/GameCharacter.h"
#include "game/ui/environment/WindEffectSpriteAnimation.h"

namespace game {

using namespace engine;

namespace {

constexpr float SmoothTime = 0.1f;
constexpr float SnapDistance = 0.01f;

bool IsFriendlyCloakedSight(Collider& collider) {
    const auto* capsule = As<CapsuleCollider>(&collider);
    return capsule && collider.GetNode().Tag() == GameCharacter::SightTag &&
           !GameCharacter::IsEnemySightCollider(collider) && GameCharacter::IsCloakedSightCollider(*capsule);
}

}  // namespace

void BrushEnvironmentFX::Describe(Type<BrushEnvironmentFX>& type) {
    type.Field("_windSpriteAnimation", &BrushEnvironmentFX::_windSpriteAnimation).Required();
}

// Enter and exit must apply the same test, or the count would drift. It is a count because several
// sights can overlap the bush, and the tint has to last until the last one leaves.
void BrushEnvironmentFX::OnTriggerEnter(Collider& other) {
    if (IsFriendlyCloakedSight(other)) ++_sightCount;
}

void BrushEnvironmentFX::OnTriggerExit(Collider& other) {
    if (IsFriendlyCloakedSight(other)) --_sightCount;
}

void BrushEnvironmentFX::OnAfterFrame() {
    const float target = _sightCount > 0 ? 1 : 0;
    if (_colorLerp == target) return;
    // Damping nears its target without surely reaching it. The snap makes the two exactly equal,
    // so that the early return above can end the work.
    _colorLerp = std::abs(_colorLerp - target) < SnapDistance
                     ? target
                     : SmoothDamp(_colorLerp, target, _smoothColorLerpVelocity, SmoothTime, Infinity, Time::Delta());
    _windSpriteAnimation->SetColor(Lerp(Color::White, FadeColor, _colorLerp));
}

}  // namespace game
