/*
 * Keeps the account's experience, level, gold, gems and energy from falling below their minimums,
 * and derives the level from the experience. The Add methods go through the setters, so the limits
 * are applied in one place. Energy is not ticked: a base amount and the moment its refill began
 * are stored, and the current amount is worked out from the clock on demand.
 */
#include "meta/account/MetaPlayerAccount.h"
#include "toolkit/extensions/TimeUtils.h"

namespace meta {

using engine::ToInt;
using toolkit::TimeUtils::CurrentTimestamp;

namespace {
// Added as double, because two large amounts could overflow an int before the setter gets to limit
// them.
int Sum(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}
}  // namespace

void MetaPlayerAccount::SetLevel(int level) {
    _level = std::max(level, 1);
}

void MetaPlayerAccount::SetExp(int exp) {
    const int previousLevel = _level;
    _exp = std::clamp(exp, 0, MaxExp);
    // With 2.5 times ExpPerLevel the division gives 2, so the level is 3 and ExpPercent gives 0.5,
    // provided MaxLevel is above 3.
    SetLevel(std::min(1 + _exp / ExpPerLevel, MaxLevel));
    if (_level > previousLevel) LevelChanged.Raise(*this);
}

float MetaPlayerAccount::ExpPercent() const {
    if (_level >= MaxLevel) return 1;
    return engine::Clamp01(static_cast<float>(_exp - (_level - 1) * ExpPerLevel) / ExpPerLevel);
}

void MetaPlayerAccount::SetGold(int gold) {
    _gold = std::max(gold, 0);
}
void MetaPlayerAccount::SetGem(int gem) {
    _gem = std::max(gem, 0);
}

void MetaPlayerAccount::AddExp(int amount) {
    SetExp(Sum(_exp, amount));
}
void MetaPlayerAccount::AddGold(int amount) {
    SetGold(Sum(_gold, amount));
}
void MetaPlayerAccount::AddGem(int amount) {
    SetGem(Sum(_gem, amount));
}
void MetaPlayerAccount::AddEnergy(int amount) {
    SetEnergy(Sum(Energy(), amount));
}

double MetaPlayerAccount::RefillTime() const {
    // A clock that was set back takes nothing away.
    return std::max(CurrentTimestamp() - _energyTimeStartedRefill, 0.0);
}

double MetaPlayerAccount::EnergyAccurate() const {
    if (_energyTimeStartedRefill < 0) return _energyBase;
    return std::min<double>(_energyBase + RefillTime() * EnergyGainPerSecond, MaxEnergy);
}

int MetaPlayerAccount::Energy() const {
    return ToInt(EnergyAccurate());
}

void MetaPlayerAccount::SetEnergy(int energy) {
    _energyBase = std::max(energy, 0);
    // A negative start means that no refill runs: EnergyAccurate then returns the base as it is,
    // even above MaxEnergy.
    _energyTimeStartedRefill = energy >= MaxEnergy ? -1 : CurrentTimestamp();
}

double MetaPlayerAccount::EnergyGainTime() const {
    if (_energyTimeStartedRefill < 0 || IsEnergyFull()) return 0;
    // With an interval of 60 and 130 seconds gone, 10 belong to the current point, so 50 remain.
    return EnergyGainInterval - std::fmod(RefillTime(), EnergyGainInterval);
}

double MetaPlayerAccount::EnergyFullTime() const {
    return _energyTimeStartedRefill < 0 ? 0 : GetTimeUntilEnergyAt(MaxEnergy);
}

double MetaPlayerAccount::GetTimeUntilEnergyAt(int energy) const {
    return std::max(energy - EnergyAccurate(), 0.0) * EnergyGainInterval;
}

}  // namespace meta
