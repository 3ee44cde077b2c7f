/*
 * Copies the configured effects into the effect list of each projectile's hit, then hangs the
 * optional visual under the projectile's own.
 */
#include "game/effects/weapon/OnAttackHitEffect.h"

#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/effects/visuals/ProjectileFX.h"

namespace game {

using namespace engine;

void OnAttackHitEffect::Describe(Type<OnAttackHitEffect>& type) {
    type.Base<Effect>();
    type.Field("_effects", &OnAttackHitEffect::_effects);
    type.Field("_additionalFX", &OnAttackHitEffect::_additionalFX);
}

void OnAttackHitEffect::Validate(Reader& reader) const {
    ValidateEffects(_effects, "_effects", reader);
}

void OnAttackHitEffect::OnProjectileApply(ProjectileBase& projectile, float) const {
    EffectList& carried = projectile.CharacterAreaHit()->Effects();
    for (const EffectInfo& added : _effects) {
        // Entries are matched by their effect: one already held is overwritten in place, so the
        // effect is not carried twice, and otherwise a new entry is appended.
        const auto held = std::ranges::find(carried, added.Effect(), &EffectInfo::Effect);
        (held == carried.end() ? carried.emplace_back() : *held) = added;
    }
    auto* visual = projectile.GetComponentInChildren<ProjectileFX>(Search::All);
    if (!_additionalFX || !visual) return;
    _additionalFX->Instantiate({.Parent = &visual->GetNode()});
    // Must follow Instantiate, so that the setup takes in the new child node.
    visual->RefreshSetup();
}

}  // namespace game
