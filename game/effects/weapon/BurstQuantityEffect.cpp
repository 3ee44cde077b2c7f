/*
 * Adds spawns to the carrier's live attack as the intensity changes. The Shotgun profile also
 * keeps a total for each carrier, swaps the matching attack power penalty in its stats, and widens
 * the jitter of its shots.
 */
#include "game/effects/weapon/BurstQuantityEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AttackAction.h"
#include "game/effects/projectiles/GenericProjectile.h"

namespace game {

using namespace engine;

namespace {
constexpr float JitterPerLevel = 0.1f;
}

void BurstQuantityEffect::Describe(Type<BurstQuantityEffect>& type) {
    type.Base<Effect>();
    type.Field("_profile", &BurstQuantityEffect::_profile);
    type.Field("_statsModifiers", &BurstQuantityEffect::_statsModifiers);
}

EffectState* BurstQuantityEffect::OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state,
                                                float deltaIntensity, Vec3 origin, Vec3 direction, bool isStart) {
    const int added = RoundToInt(deltaIntensity);
    if (AttackAction* attack = LiveAttack(target)) attack->SpawnCount += added;
    ProjectileApplyEffect::OnApplyEffect(target, source, state, deltaIntensity, origin, direction, isStart);
    if (_profile == ProfileType::Repeater) return nullptr;

    // Drops the entries whose carrier no longer exists.
    std::erase_if(_states, [](const auto& entry) { return !entry.first; });
    State& own = _states[target];
    // Needs the old total, so it comes before the update: going from 1 to 2 takes back the -0.2
    // bundle and then applies the -0.27 one.
    if (!isStart) target.Stats().CancelModifiers(PenaltyFor(own.Total));
    // An entry may be left from an earlier stack, so a start overwrites its total.
    own.Total = isStart ? added : own.Total + added;
    target.Stats().ApplyModifiers(PenaltyFor(own.Total));
    return &own;
}

StatsModifiers BurstQuantityEffect::PenaltyFor(int total) const {
    StatsModifiers bundle = _statsModifiers;
    bundle.AttackPowerAddP = total == 1 ? -0.2f : total == 2 ? -0.27f : -0.3f;
    return bundle;
}

void BurstQuantityEffect::OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const {
    auto* shot = As<GenericProjectile>(&projectile);
    // An intensity of 2 adds 0.2.
    if (shot && _profile == ProfileType::Shotgun) shot->RandomizeIndex += deltaIntensity * JitterPerLevel;
}

}  // namespace game
