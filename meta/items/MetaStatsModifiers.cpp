/*
 * Registers, sums and scales a set of bonuses by walking one table of member pointers, and applies
 * the set to a character. Describe and both operators share the table, while ApplyTo names each
 * field, because amounts and fractions combine differently. A new bonus therefore needs both a
 * table entry and a line in ApplyTo.
 */
#include "meta/items/MetaStatsModifiers.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"

namespace meta {

using namespace engine;

namespace {

// A field missing here would not be registered, and the operators would keep the left side's
// value, since they start from a copy of it.
constexpr std::pair<const char*, float MetaStatsModifiers::*> Fields[] = {
    {"MaxHPAdd", &MetaStatsModifiers::MaxHPAdd},
    {"MaxHPAddP", &MetaStatsModifiers::MaxHPAddP},
    {"MaxSPAdd", &MetaStatsModifiers::MaxSPAdd},
    {"SPRecoveryAdd", &MetaStatsModifiers::SPRecoveryAdd},
    {"AttackPowerAdd", &MetaStatsModifiers::AttackPowerAdd},
    {"AttackPowerAddP", &MetaStatsModifiers::AttackPowerAddP},
    {"ChargePowerAdd", &MetaStatsModifiers::ChargePowerAdd},
    {"CriticalHitBonusAdd", &MetaStatsModifiers::CriticalHitBonusAdd},
    {"CriticalHitRateAdd", &MetaStatsModifiers::CriticalHitRateAdd},
    {"AttackRangeAdd", &MetaStatsModifiers::AttackRangeAdd},
    {"AttackRangeAddP", &MetaStatsModifiers::AttackRangeAddP},
    {"AttackAnimationDuration", &MetaStatsModifiers::AttackAnimationDuration},
    {"AttackDelay", &MetaStatsModifiers::AttackDelay},
    {"MovementSpeedAdd", &MetaStatsModifiers::MovementSpeedAdd},
    {"MovementSpeedAddP", &MetaStatsModifiers::MovementSpeedAddP},
};

}  // namespace

void MetaStatsModifiers::Describe(Type<MetaStatsModifiers>& type) {
    for (const auto& [name, field] : Fields) type.Field(name, field);
}

MetaStatsModifiers MetaStatsModifiers::operator+(const MetaStatsModifiers& other) const {
    MetaStatsModifiers sum = *this;
    // Fractions are added too, not compounded: 0.1 and 0.2 give 0.3.
    for (const auto& [name, field] : Fields) sum.*field += other.*field;
    return sum;
}

MetaStatsModifiers MetaStatsModifiers::operator*(int factor) const {
    MetaStatsModifiers product = *this;
    for (const auto& [name, field] : Fields) product.*field *= static_cast<float>(factor);
    return product;
}

void MetaStatsModifiers::ApplyTo(game::GameCharacter& character) const {
    // Named so that it lives until the function returns; a temporary would be gone before the
    // writes below.
    const auto scope = character.StatsChanger();
    game::GameCharacterStats& stats = character.Stats();
    game::PlayerInfo& player = *game::PlayerInfo::From(&character);

    // The amount goes in before the fraction: a base of 100 with 20 and 0.1 gives 120 * 1.1 = 132.
    // The result replaces the base, so a second call would stack on the first.
    stats.MaxHPBase = RoundToInt((static_cast<float>(stats.MaxHPBase) + MaxHPAdd) * (1 + MaxHPAddP));
    stats.MaxSPBase += MaxSPAdd;
    stats.SPRecoveryBase += SPRecoveryAdd;
    stats.AttackPowerBase = (stats.AttackPowerBase + AttackPowerAdd) * (1 + AttackPowerAddP);
    // Charge power is kept by the player's info rather than the stats, and the bonus is made an
    // integer before it is added.
    player.SetChargePower(player.ChargePower() + ToInt(ChargePowerAdd));
    stats.CriticalHitBonus += CriticalHitBonusAdd;
    stats.CriticalHitRate += CriticalHitRateAdd;
    stats.AttackRange = (stats.AttackRange + AttackRangeAdd) * (1 + AttackRangeAddP);
    stats.AttackAnimationDuration += AttackAnimationDuration;
    stats.AttackDelay += AttackDelay;
    stats.MovementSpeed = (stats.MovementSpeed + MovementSpeedAdd) * (1 + MovementSpeedAddP);
}

}  // namespace meta
