/*
 * Enters the concrete effect, projectile, hit, trigger and visual types of this folder in the type
 * registry, one call for each type. It is a flat list without conditions, so a type is added by
 * including its header and giving it a line in the function.
 */
#include "game/effects/RegisterTypes.h"

#include "engine/types/Type.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/kinds/ControlEffect.h"
#include "game/effects/kinds/GroupEffect.h"
#include "game/effects/kinds/HitModifierEffect.h"
#include "game/effects/kinds/HitOverTimeEffect.h"
#include "game/effects/kinds/LifestealEffect.h"
#include "game/effects/kinds/ProjectileEffect.h"
#include "game/effects/kinds/StatsEffect.h"
#include "game/effects/projectiles/BoomerangProjectile.h"
#include "game/effects/projectiles/CharacterProjectile.h"
#include "game/effects/projectiles/CircularProjectile.h"
#include "game/effects/projectiles/DirectionalProjectile.h"
#include "game/effects/projectiles/ProjectileBouncer.h"
#include "game/effects/projectiles/ProjectileSpawner.h"
#include "game/effects/projectiles/ProjectileTargetDetector.h"
#include "game/effects/projectiles/SinusoidProjectile.h"
#include "game/effects/projectiles/StationaryProjectile.h"
#include "game/effects/specific/AmphibianEffect.h"
#include "game/effects/specific/BurstSpeedEffect.h"
#include "game/effects/specific/DashEffect.h"
#include "game/effects/specific/DeterminationEffect.h"
#include "game/effects/specific/ExtraLifeEffect.h"
#include "game/effects/specific/PenetrationEffect.h"
#include "game/effects/specific/PrecisionEffect.h"
#include "game/effects/specific/StartBonusEffect.h"
#include "game/effects/specific/TauntEffect.h"
#include "game/effects/summons/SummonEffect.h"
#include "game/effects/summons/UnsummonEffect.h"
#include "game/effects/tags/EffectTag.h"
#include "game/effects/triggers/ActionTriggerEffect.h"
#include "game/effects/triggers/AutoTriggerEffect.h"
#include "game/effects/triggers/HitTriggerEffect.h"
#include "game/effects/triggers/PreKillTriggerEffect.h"
#include "game/effects/visuals/HitFX.h"
#include "game/effects/visuals/ProjectileFX.h"
#include "game/effects/weapon/BounceEffect.h"
#include "game/effects/weapon/BurstQuantityEffect.h"
#include "game/effects/weapon/DoubleShotEffect.h"
#include "game/effects/weapon/OnAttackHitEffect.h"
#include "game/effects/weapon/ProjectileSizeEffect.h"
#include "game/effects/weapon/RicochetEffect.h"

namespace game {

using engine::Types;

// Effect and GenericEffect are left out, although both have a Describe: they serve as bases, and
// GenericEffect names Effect as its own base there. EffectInfo is not listed either; it is a plain
// value held inside other types, not an asset or a component.
void RegisterEffectTypes() {
    // Apart from this tag, which stands first, the list follows the order of the includes, so a
    // gap is easy to spot by comparing the two.
    Types::Add<EffectTag>();
    Types::Add<CharacterAreaHit>();
    Types::Add<ControlEffect>();
    Types::Add<GroupEffect>();
    Types::Add<HitModifierEffect>();
    Types::Add<HitOverTimeEffect>();
    Types::Add<LifestealEffect>();
    Types::Add<ProjectileEffect>();
    Types::Add<StatsEffect>();
    // Movement kinds come first among the projectile types, mixed alphabetically with the helpers
    // that bounce, spawn and detect targets.
    Types::Add<BoomerangProjectile>();
    Types::Add<CharacterProjectile>();
    Types::Add<CircularProjectile>();
    Types::Add<DirectionalProjectile>();
    Types::Add<ProjectileBouncer>();
    Types::Add<ProjectileSpawner>();
    Types::Add<ProjectileTargetDetector>();
    Types::Add<SinusoidProjectile>();
    Types::Add<StationaryProjectile>();
    Types::Add<AmphibianEffect>();
    Types::Add<BurstSpeedEffect>();
    Types::Add<DashEffect>();
    Types::Add<DeterminationEffect>();
    Types::Add<ExtraLifeEffect>();
    Types::Add<PenetrationEffect>();
    Types::Add<PrecisionEffect>();
    Types::Add<StartBonusEffect>();
    Types::Add<TauntEffect>();
    Types::Add<SummonEffect>();
    Types::Add<UnsummonEffect>();
    Types::Add<ActionTriggerEffect>();
    Types::Add<AutoTriggerEffect>();
    Types::Add<HitTriggerEffect>();
    Types::Add<PreKillTriggerEffect>();
    // The two visual types are registered along with the effects because content refers to them
    // too, as GenericEffect does with its _hitFX and _fadeOutFX fields.
    Types::Add<HitFX>();
    Types::Add<ProjectileFX>();
    Types::Add<BounceEffect>();
    Types::Add<BurstQuantityEffect>();
    Types::Add<DoubleShotEffect>();
    Types::Add<OnAttackHitEffect>();
    Types::Add<ProjectileSizeEffect>();
    Types::Add<RicochetEffect>();
}

}  // namespace game
