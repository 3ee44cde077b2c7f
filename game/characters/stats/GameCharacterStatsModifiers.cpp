/*
 * Adds a bundle of stat changes to the sums on a stats sheet and takes it out again by adding the
 * same numbers with the sign turned. Two tables pair bundle fields with sums and counters, so
 * applying and cancelling run through the same code. The character's hit points, barrier and
 * cooldowns are adjusted around that step, which is why the old maximums are read before any sum
 * moves. A bundle must be cancelled with the factor and flag mode it was applied with, or a
 * remainder stays in the sums.
 */
#include "game/characters/GameCharacter.h"
#include "game/characters/stats/GameCharacterStats.h"

namespace game {

using namespace engine;

namespace {

using Bundle = StatsModifiers;
using Sums = ModifierSums;

/// Which sum each real of a bundle goes to.
constexpr std::pair<float Bundle::*, float Sums::*> Numbers[] = {
    {&Bundle::MaxHPAddP, &Sums::ModifierMaxHPMult},
    {&Bundle::MaxBPAddP, &Sums::ModifierMaxBPMult},
    {&Bundle::MaxSPAdd, &Sums::ModifierMaxSPAdd},
    {&Bundle::SPRecoveryAdd, &Sums::ModifierSPRecoveryAdd},
    {&Bundle::AttackPowerAddP, &Sums::ModifierAttackPowerMult},
    {&Bundle::CriticalBonusAdd, &Sums::ModifierCriticalHitBonusAdd},
    {&Bundle::CriticalBonusAddP, &Sums::ModifierCriticalHitBonusMult},
    {&Bundle::CriticalRateAdd, &Sums::ModifierCriticalHitRateAdd},
    {&Bundle::AttackRangeAdd, &Sums::ModifierAttackRangeAdd},
    {&Bundle::AttackRangeAddP, &Sums::ModifierAttackRangeMult},
    {&Bundle::AttackSpeedAddP, &Sums::ModifierAttackSpeedMult},
    {&Bundle::CastSpeedAdd, &Sums::ModifierCastSpeedAdd},
    {&Bundle::CooldownReductionAdd, &Sums::ModifierCooldownReductionAdd},
    {&Bundle::DamageReceivedAddP, &Sums::ModifierDamageReceivedMult},
    {&Bundle::DodgeRateAdd, &Sums::ModifierDodgeRateAdd},
    {&Bundle::RecoveryRateAdd, &Sums::ModifierRecoveryRateAdd},
    {&Bundle::MovementSpeedAdd, &Sums::ModifierMovementSpeedAdd},
    {&Bundle::MovementSpeedAddP, &Sums::ModifierMovementSpeedMult},
    {&Bundle::ImpactRateAddP, &Sums::ModifierImpactRateMult},
    {&Bundle::ToughnessRateAddP, &Sums::ModifierToughnessRateMult},
    {&Bundle::PerceptionAdd, &Sums::ModifierPerceptionAdd},
    {&Bundle::MaxStealthPersistenceAdd, &Sums::ModifierMaxStealthPersistenceAdd},
    {&Bundle::BarrierAutoRegenDelayAdd, &Sums::ModifierBarrierAutoRegenDelayAdd},
    {&Bundle::MeleeResistanceAdd, &Sums::ModifierMeleeResistanceAdd},
    {&Bundle::RangedResistanceAdd, &Sums::ModifierRangedResistanceAdd},
    {&Bundle::MagicResistanceAdd, &Sums::ModifierMagicResistanceAdd},
};

/// Which counter each flag of a bundle goes to.
constexpr std::pair<bool Bundle::*, std::uint8_t Sums::*> Flags[] = {
    {&Bundle::DelayCancel, &Sums::ModifierDelayCancelled},
    {&Bundle::Disable, &Sums::ModifierDisabled},
    {&Bundle::Disarm, &Sums::ModifierDisarmed},
    {&Bundle::Silence, &Sums::ModifierSilenced},
    {&Bundle::Root, &Sums::ModifierRooted},
    {&Bundle::Controlled, &Sums::ModifierControlled},
    {&Bundle::Invulnerability, &Sums::ModifierInvulnerability},
    {&Bundle::Immortality, &Sums::ModifierImmortality},
    {&Bundle::Flying, &Sums::ModifierFlying},
    {&Bundle::EvadedMovement, &Sums::ModifierEvadedMovement},
    {&Bundle::Cloaked, &Sums::ModifierCloaked},
    {&Bundle::Invisible, &Sums::ModifierInvisible},
    {&Bundle::AlwaysVisible, &Sums::ModifierAlwaysVisible},
    {&Bundle::Blind, &Sums::ModifierBlind},
    {&Bundle::PassHitEffect, &Sums::ModifierPassHitEffect},
    {&Bundle::PassCharacter, &Sums::ModifierPassCharacter},
    {&Bundle::PassLowObstacle, &Sums::ModifierPassLowObstacle},
    {&Bundle::ResistInterruption, &Sums::ModifierResistInterruption},
};

}  // namespace

bool GameCharacterStats::Modifier::IsNull() const {
    // Float sums seldom return to exactly 0 once amounts are added and subtracted, so anything
    // this small counts as nothing.
    constexpr float Negligible = 0.0001f;
    return std::abs(Add) < Negligible && std::abs(AddP) < Negligible;
}

void GameCharacterStats::ApplyModifiers(const StatsModifiers& statsModifiers, float factor, FlagMode flags) {
    game::GameCharacter& character = GameCharacter();
    const auto scope = character.StatsChanger();
    // Taken before the sums move, because what is missing is kept rather than the share: at 80 of
    // 100, a gain of 50 leaves 20 missing, so the character ends at 130 of 150.
    const int missingHP = ActualMaxHP() - character.HP();
    const int oldMaxBP = ActualMaxBP();

    AddNumbers(statsModifiers, factor);
    if (flags == FlagMode::Count) CountFlags(statsModifiers, 1);
    // This happens once and leaves no sum behind, so cancelling does not give the time back. It
    // also runs under `Skip`.
    if (statsModifiers.CooldownDecrease > 0) character.DecreaseCooldown(statsModifiers.CooldownDecrease * factor);

    // What a maximum gains, the character gains too.
    if (ActualMaxHP() - missingHP > character.HP()) character.SetHP(ActualMaxHP() - missingHP);
    // The flags are already counted here, so the character reads as disabled while its action is
    // interrupted.
    if (flags == FlagMode::Count && statsModifiers.Disable) character.InterruptAction(false);
    // Only a rise is passed on: at 20 of 50 points, a new maximum of 80 gives 50.
    if (ActualMaxBP() > oldMaxBP) character.SetBP(character.BP() + (ActualMaxBP() - oldMaxBP));
}

void GameCharacterStats::CancelModifiers(const StatsModifiers& statsModifiers, float factor, FlagMode flags) {
    game::GameCharacter& character = GameCharacter();
    const auto scope = character.StatsChanger();
    const int oldHP = character.HP();
    const int oldMaxHP = ActualMaxHP();

    // Works only if the unmodified hit points are the same as at applying, since the barrier ratio
    // is computed anew from them.
    AddNumbers(statsModifiers, -factor);
    if (flags == FlagMode::Count) CountFlags(statsModifiers, -1);

    // Rescaling to an unchanged maximum could still round a point away.
    if (ActualMaxHP() == oldMaxHP) return;
    const float share = static_cast<float>(oldHP) / static_cast<float>(oldMaxHP);
    // Cancelling keeps the share instead: 75 of 150 becomes 50 of 100. Rounding down could turn 1
    // of 150 into 0, so a living character keeps at least 1 point, while one at 0 stays there.
    character.SetHP(std::max(FloorToInt(share * static_cast<float>(ActualMaxHP())), oldHP > 0 ? 1 : 0));
}

void GameCharacterStats::ResetModifiers() {
    // Assigns just the base part, so multipliers return to 1 and the designer's values stay. A
    // bundle applied before this must not be cancelled afterwards: a counter would wrap from 0 to
    // 255 and switch its flag on.
    static_cast<ModifierSums&>(*this) = {};
    _modifierEffectDurationModifiers.clear();
}

void GameCharacterStats::AddNumbers(const StatsModifiers& bundle, float factor) {
    // Fractions add up instead of compounding: two bundles of 0.3 take a multiplier from 1 to 1.6,
    // not 1.69.
    for (const auto& [amount, sum] : Numbers) this->*sum += bundle.*amount * factor;
    // The whole-number fields can't stand in the table of float members, so they are converted
    // here.
    ModifierMaxHPAdd += static_cast<float>(bundle.MaxHPAdd) * factor;
    ModifierAttackPowerAdd += static_cast<float>(bundle.AttackPowerAdd) * factor;
    ModifierMaxBPAdd +=
        (bundle.MaxBPAddMaxHPRatio * static_cast<float>(MaxHP()) + static_cast<float>(bundle.MaxBPAdd)) * factor;
    for (const auto& entry : bundle.EffectDurationModifiers) AddDurationModifier(entry, factor);
}

void GameCharacterStats::CountFlags(const StatsModifiers& bundle, int step) {
    // Must come before the counting, while the old state can still be read; a second invisible
    // bundle does not announce it again.
    if (bundle.Invisible && !IsInvisible()) GameCharacter().BecomesInvisible();
    for (const auto& [flag, counter] : Flags) {
        if (bundle.*flag) this->*counter = static_cast<std::uint8_t>(this->*counter + step);
    }
}

void GameCharacterStats::AddDurationModifier(const StatsModifiers::EffectDurationModifier& entry, float factor) {
    if (entry.IsNull()) return;
    // Creates a zero entry for a tag seen for the first time; the null check above keeps empty
    // entries out of the map.
    Modifier& sum = _modifierEffectDurationModifiers[entry.TagID()];
    sum.Add += entry.Add * factor;
    sum.AddP += entry.AddP * factor;
    if (sum.IsNull()) _modifierEffectDurationModifiers.erase(entry.TagID());
}

}  // namespace game
