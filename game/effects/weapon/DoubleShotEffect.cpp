/*
 * Turns one shot into a pair by setting the projectile count of the live attack before the base
 * class passes each projectile to OnProjectileApply, which lays it out on a line and weakens it.
 */
#include "game/effects/weapon/DoubleShotEffect.h"

#include "game/characters/actions/AttackAction.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/DirectionalProjectile.h"
#include "game/effects/projectiles/ProjectileGroup.h"

namespace game {

using namespace engine;

namespace {
constexpr float Spacing = 0.3f;
// Both shots together reach 2 * 0.75 = 1.5 times the power of one.
constexpr float PowerOfEach = 0.75f;
}  // namespace

EffectState* DoubleShotEffect::OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state,
                                             float deltaIntensity, Vec3 origin, Vec3 direction, bool isStart) {
    AttackAction* attack = LiveAttack(target);
    if (attack && attack->ProjectileGroup) attack->ProjectileGroup->Count = 2;
    return ProjectileApplyEffect::OnApplyEffect(target, source, state, deltaIntensity, origin, direction, isStart);
}

void DoubleShotEffect::OnProjectileApply(ProjectileBase& projectile, float) const {
    auto* shot = As<DirectionalProjectile>(&projectile);
    // Projectiles of another kind keep their shape and power.
    if (!shot) return;
    shot->Shape = ProjectileBase::SpawnShape::Line;
    shot->LineLength = Spacing;
    CharacterAreaHit& area = *shot->CharacterAreaHit();
    // Multiplied, not set, so earlier changes to the ratio still count.
    area.SetHitValueAttackPowerRatio(area.HitValueAttackPowerRatio() * PowerOfEach);
}

}  // namespace game
