/*
 * Spawns projectile groups from the source at the target as a one-time action: GetActualIntensity
 * decides by the target's health, and OnApplyEffect spawns the groups and keeps no state.
 */
#include "game/effects/kinds/ProjectileEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/stats/HealthRatio.h"
#include "game/effects/kinds/EffectLists.h"
#include "game/effects/projectiles/ProjectileBase.h"

namespace game {

using namespace engine;

void ProjectileEffect::Describe(Type<ProjectileEffect>& type) {
    type.Base<GenericEffect>();
    type.Field("_projectiles", &ProjectileEffect::_projectiles).Required();
    type.Field("_ignoreTarget", &ProjectileEffect::_ignoreTarget);
    type.Field("_hpBelowPercent", &ProjectileEffect::_hpBelowPercent).Between(0, 1);
}

void ProjectileEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    for (const auto& group : _projectiles) group->Validate(reader, false);
}

float ProjectileEffect::GetActualIntensity(GameCharacter& target, GameCharacter*, int, float) {
    // At a threshold of 0.3, a target at 40% gets -1 and one at exactly 30% gets 1. A threshold of
    // 1 skips the test.
    return _hpBelowPercent < 1 && HealthRatio(target) > _hpBelowPercent ? -1 : 1;
}

EffectState* ProjectileEffect::OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState*, float, Vec3,
                                             Vec3, bool) {
    // One group without a projectile holds back all of them, so no partial volley is fired.
    if (!source || std::ranges::any_of(_projectiles, [](const auto& group) { return !group->Projectile; }))
        return nullptr;
    ProjectileGroup::Spawn(_projectiles, source, HitInfo::From(*source), &target, {}, nullptr,
                           _ignoreTarget ? &target : nullptr);
    return nullptr;
}

}  // namespace game
