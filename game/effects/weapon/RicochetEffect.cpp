/*
 * Gives each projectile a bouncer with the configured limits and enough extra penetration to go on
 * after a hit.
 */
#include "game/effects/weapon/RicochetEffect.h"

#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/effects/projectiles/ProjectileBouncer.h"

namespace game {

using namespace engine;

void RicochetEffect::Describe(Type<RicochetEffect>& type) {
    type.Base<Effect>();
    type.Field("_maxAngle", &RicochetEffect::_maxAngle);
    type.Field("_maxDistance", &RicochetEffect::_maxDistance);
    type.Field("_multipleBouncesOnSameTarget", &RicochetEffect::_multipleBouncesOnSameTarget);
}

void RicochetEffect::OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const {
    // A projectile that already has a bouncer keeps that one, and its settings are overwritten
    // rather than added up.
    auto& bouncer = projectile.GetNode().GetOrAddComponent<ProjectileBouncer>();
    bouncer.MaxAngle = Clamp(_maxAngle, 0, 360);
    bouncer.MaxDistance = std::max(_maxDistance, 0.f);
    bouncer.MultipleBounceOnSameTarget = _multipleBouncesOnSameTarget;
    CharacterAreaHit& area = *projectile.CharacterAreaHit();
    // Only penetration grows with intensity: a delta of 2 adds twice PenetrationPerCharacter.
    area.SetPenetration(area.Penetration() + RoundToInt(CharacterAreaHit::PenetrationPerCharacter * deltaIntensity));
}

}  // namespace game
