/*
 * Finds the carrier's dash, gives it further spawns and then strengthens the hit areas of its
 * charge projectile. The added spawns are copies owned by the dash, so the designed ones in
 * _spawns stay unchanged. The charge is changed through the pool, which also reaches its copies.
 */
#include "game/effects/specific/DashEffect.h"

#include "engine/core/Log.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/CharacterProjectile.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

namespace {

// Returns the first slot's ability that has the Dash usage, skipping empty slots and actions of
// other types.
AbilityAction* FindDash(const GameCharacter& carrier) {
    for (GameCharacterActionSlot* slot : carrier.Stats().Actions) {
        auto* ability = slot ? As<AbilityAction>(&slot->Current()) : nullptr;
        // Until the carrier has started, a slot may still name a design template.
        if (ability && ability->HasAnyUsages(ActionUsage::Dash) && !ability->GetNode().IsTemplate()) return ability;
    }
    return nullptr;
}

}  // namespace

void DashEffect::Describe(Type<DashEffect>& type) {
    type.Base<Effect>();
    type.Field("_attackRatioBonus", &DashEffect::_attackRatioBonus);
    type.Field("_effectInfos", &DashEffect::_effectInfos);
    type.Field("_spawns", &DashEffect::_spawns);
}

void DashEffect::Validate(Reader& reader) const {
    ValidateEffects(_effectInfos, "_effectInfos", reader);
    for (const AbilityAction::ProjectileSpawn& spawn : _spawns) {
        for (const auto& group : spawn.ProjectileGroups()) group->Validate(reader, true);
    }
}

void DashEffect::Apply(GameCharacter& carrier, float deltaIntensity) {
    AbilityAction* dash = FindDash(carrier);
    if (!dash) {
        Log::Warning("Trying to apply DashEffect {0} to {1}, but it has no dash.", Name(), carrier.ToString());
        return;
    }
    // Looked up before AddSpawns, which puts more projectiles under the dash's node; a later
    // search could find one of those instead of the charge.
    auto* charge = dash->GetComponentInChildren<CharacterProjectile>(Search::All);
    AddSpawns(*dash);
    // A dash without a charge projectile still keeps the spawns just added.
    if (!charge) return;
    toolkit::Pool::Instance().ApplyUpdate(*charge, [&](CharacterProjectile& projectile) {
        for (CharacterAreaHit* area : projectile.CharacterAreaHits()) Strengthen(*area, deltaIntensity);
    });
}

void DashEffect::AddSpawns(AbilityAction& dash) const {
    for (const AbilityAction::ProjectileSpawn& designed : _spawns) {
        // A deep copy: the dash gets group records and projectiles of its own, which end with the carrier.
        AbilityAction::ProjectileSpawn own;
        Codec<AbilityAction::ProjectileSpawn>::Copy(own, designed, TreeCopy());
        for (const auto& group : own.ProjectileGroups()) {
            // Replaces the designed projectile in the copied group with an inactive instance under
            // the dash.
            group->Projectile = Instantiate(*group->Projectile, {.Parent = &dash.GetNode(), .Inactive = true});
        }
        dash.Spawns().push_back(own.SplitOff());
    }
}

void DashEffect::Strengthen(CharacterAreaHit& area, float deltaIntensity) const {
    // A bonus of 0.2 with a delta of 2 raises a ratio of 1 to 1.4.
    area.SetHitValueAttackPowerRatio(area.HitValueAttackPowerRatio() + _attackRatioBonus * deltaIntensity);
    for (const EffectInfo& added : _effectInfos) {
        const auto held = std::ranges::find(area.Effects(), added.Effect(), &EffectInfo::Effect);
        if (held == area.Effects().end()) {
            // An effect the area lacks comes in with its designed intensity and duration;
            // deltaIntensity scales just the additions to one it already holds.
            area.Effects().push_back(added);
            continue;
        }
        // An added intensity of 0 or less counts as 1: with a delta of 1, a held 2 becomes 5 for
        // an added 3, and 3 for an added 0.
        const float intensity = held->Intensity() + (added.Intensity() > 0 ? added.Intensity() : 1) * deltaIntensity;
        // Positive durations add up, 3 and 2 giving 5. Without a positive added one, -1 replaces
        // the held duration.
        const float duration = added.Duration() > 0 ? held->Duration() + added.Duration() : -1;
        *held = {added.Effect(), intensity, duration};
    }
}

}  // namespace game
