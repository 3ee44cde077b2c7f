/*
 * Registers the fields of a stats bundle under their names, and gives each duration entry the key
 * and the null test that the stats sheet uses when it sums them. The sheet reads the bundle's
 * members directly, so registering a field does not make it count.
 */
#include "game/characters/stats/StatsModifiers.h"

#include "game/characters/stats/GameCharacterStats.h"
#include "game/effects/tags/EffectTag.h"

namespace game {

using namespace engine;

void StatsModifiers::EffectDurationModifier::Describe(Type<EffectDurationModifier>& type) {
    type.Field("Tag", &EffectDurationModifier::Tag).Required();
    type.Field("Add", &EffectDurationModifier::Add);
    type.Field("AddP", &EffectDurationModifier::AddP);
}

std::uint32_t StatsModifiers::EffectDurationModifier::TagID() const {
    // Entries without a tag all share key 0, so on a sheet they add up with each other.
    return Tag ? Tag->ID() : 0;
}

bool StatsModifiers::EffectDurationModifier::IsNull() const {
    // Borrows the sheet's own threshold, so an entry and a sum are judged alike. The test sees the
    // amounts before any factor is applied.
    return GameCharacterStats::Modifier{Add, AddP}.IsNull();
}

// A new field needs more than a line here: floats and flags also need a pair in the tables of
// `GameCharacterStatsModifiers.cpp`, and whole numbers a line in `AddNumbers`, or they change
// nothing.
void StatsModifiers::Describe(Type<StatsModifiers>& type) {
    type.Field("MaxHPAdd", &StatsModifiers::MaxHPAdd);
    type.Field("MaxHPAddP", &StatsModifiers::MaxHPAddP);
    type.Field("MaxBPAdd", &StatsModifiers::MaxBPAdd);
    type.Field("MaxBPAddP", &StatsModifiers::MaxBPAddP);
    // Feeds the flat barrier sum, not the multiplier: 0.2 on a character with 500 unmodified hit
    // points adds 100.
    type.Field("MaxBPAddMaxHPRatio", &StatsModifiers::MaxBPAddMaxHPRatio);
    type.Field("MaxDPAdd", &StatsModifiers::MaxDPAdd);
    type.Field("MaxSPAdd", &StatsModifiers::MaxSPAdd);
    type.Field("SPRecoveryAdd", &StatsModifiers::SPRecoveryAdd);
    type.Field("AttackPowerAdd", &StatsModifiers::AttackPowerAdd);
    type.Field("AttackPowerAddP", &StatsModifiers::AttackPowerAddP);
    type.Field("CriticalBonusAdd", &StatsModifiers::CriticalBonusAdd);
    type.Field("CriticalBonusAddP", &StatsModifiers::CriticalBonusAddP);
    type.Field("CriticalRateAdd", &StatsModifiers::CriticalRateAdd);
    type.Field("AttackRangeAdd", &StatsModifiers::AttackRangeAdd);
    type.Field("AttackRangeAddP", &StatsModifiers::AttackRangeAddP);
    type.Field("AttackSpeedAddP", &StatsModifiers::AttackSpeedAddP);
    type.Field("CastSpeedAdd", &StatsModifiers::CastSpeedAdd);
    type.Field("CooldownReductionAdd", &StatsModifiers::CooldownReductionAdd);
    // Added to a multiplier that rests at 1, so -0.2 brings it to 0.8 and a positive value raises
    // it.
    type.Field("DamageReceivedAddP", &StatsModifiers::DamageReceivedAddP);
    type.Field("DodgeRateAdd", &StatsModifiers::DodgeRateAdd);
    type.Field("RecoveryRateAdd", &StatsModifiers::RecoveryRateAdd);
    type.Field("MovementSpeedAdd", &StatsModifiers::MovementSpeedAdd);
    type.Field("MovementSpeedAddP", &StatsModifiers::MovementSpeedAddP);
    type.Field("ImpactRateAddP", &StatsModifiers::ImpactRateAddP);
    type.Field("ToughnessRateAddP", &StatsModifiers::ToughnessRateAddP);
    type.Field("PerceptionAdd", &StatsModifiers::PerceptionAdd);
    type.Field("MaxStealthPersistenceAdd", &StatsModifiers::MaxStealthPersistenceAdd);
    type.Field("BarrierAutoRegenDelayAdd", &StatsModifiers::BarrierAutoRegenDelayAdd);
    type.Field("MeleeResistanceAdd", &StatsModifiers::MeleeResistanceAdd);
    type.Field("RangedResistanceAdd", &StatsModifiers::RangedResistanceAdd);
    type.Field("MagicResistanceAdd", &StatsModifiers::MagicResistanceAdd);
    // From here on the fields are flags. True adds one to a counter and false does nothing, so a
    // bundle can't switch off a flag that another one holds.
    type.Field("DelayCancel", &StatsModifiers::DelayCancel);
    type.Field("Disable", &StatsModifiers::Disable);
    type.Field("Disarm", &StatsModifiers::Disarm);
    type.Field("Silence", &StatsModifiers::Silence);
    type.Field("Root", &StatsModifiers::Root);
    type.Field("Controlled", &StatsModifiers::Controlled);
    type.Field("Invulnerability", &StatsModifiers::Invulnerability);
    type.Field("Immortality", &StatsModifiers::Immortality);
    type.Field("Flying", &StatsModifiers::Flying);
    type.Field("EvadedMovement", &StatsModifiers::EvadedMovement);
    type.Field("Cloaked", &StatsModifiers::Cloaked);
    type.Field("Invisible", &StatsModifiers::Invisible);
    type.Field("AlwaysVisible", &StatsModifiers::AlwaysVisible);
    type.Field("Blind", &StatsModifiers::Blind);
    type.Field("PassHitEffect", &StatsModifiers::PassHitEffect);
    type.Field("PassCharacter", &StatsModifiers::PassCharacter);
    type.Field("PassLowObstacle", &StatsModifiers::PassLowObstacle);
    type.Field("ResistInterruption", &StatsModifiers::ResistInterruption);
    // Values of 0 or less are ignored; others are scaled by the factor.
    type.Field("CooldownDecrease", &StatsModifiers::CooldownDecrease);
    // Several entries, in one bundle or many, may name the same tag; their amounts are summed.
    type.Field("EffectDurationModifiers", &StatsModifiers::EffectDurationModifiers);
    type.Field("AttackTypeOverride", &StatsModifiers::AttackTypeOverride);
}

}  // namespace game
