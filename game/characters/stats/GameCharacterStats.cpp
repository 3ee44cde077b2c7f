/*
 * Turns a character's base values and the modifiers laid on them into the numbers that play uses.
 * The Actual... methods compute their result anew at each call, so a changed modifier takes effect
 * at once, and they clamp it to keep extreme modifiers within bounds. The power scale factor, PSF,
 * multiplies hit points, barrier points and attack power before modifiers apply. Static helpers
 * convert between that factor and a level.
 */
#include "game/characters/stats/GameCharacterStats.h"

#include <algorithm>
#include <stdexcept>

#include "game/characters/GameCharacter.h"
#include "game/characters/actions/GameCharacterAction.h"
#include "game/effects/tags/EffectTag.h"

namespace game {

using namespace engine;

namespace {

constexpr float MinAttackSpeedMult = 0.3f;
constexpr float MinAttackPhase = 0.05f;

// Both floors guard against extremes. A duration of 0.6 at double speed gives 0.3 seconds; at a
// multiplier of 0.1 it is divided by 0.3 instead and gives 2.
float AttackPhase(float duration, float speedMult) {
    return std::max(MinAttackPhase, duration / std::max(MinAttackSpeedMult, speedMult));
}

}  // namespace

void GameCharacterStats::Describe(Type<GameCharacterStats>& type) {
    type.Field("PSF", &GameCharacterStats::PSF).Above(0);
    type.Field("MaxHPBase", &GameCharacterStats::MaxHPBase).AtLeast(1);
    type.Field("MaxBPBase", &GameCharacterStats::MaxBPBase).AtLeast(0);
    type.Field("MaxSPBase", &GameCharacterStats::MaxSPBase);
    // Has to stay above zero because ActualSPRecoveryDelay divides by it.
    type.Field("SPRecoveryBase", &GameCharacterStats::SPRecoveryBase).Above(0);
    type.Field("AttackPowerBase", &GameCharacterStats::AttackPowerBase);
    type.Field("CriticalHitBonus", &GameCharacterStats::CriticalHitBonus);
    type.Field("CriticalHitRate", &GameCharacterStats::CriticalHitRate).Between(0, 1);
    type.Field("AttackRange", &GameCharacterStats::AttackRange);
    type.Field("AttackAngularRange", &GameCharacterStats::AttackAngularRange);
    type.Field("AttackAnimationDuration", &GameCharacterStats::AttackAnimationDuration);
    type.Field("AttackDelay", &GameCharacterStats::AttackDelay);
    type.Field("ImpactRate", &GameCharacterStats::ImpactRate);
    type.Field("CastSpeed", &GameCharacterStats::CastSpeed);
    type.Field("CooldownReduction", &GameCharacterStats::CooldownReduction);
    type.Field("AttackElement", &GameCharacterStats::AttackElement);
    type.Field("BlockRange", &GameCharacterStats::BlockRange);
    type.Field("ToughnessRate", &GameCharacterStats::ToughnessRate).Above(0);
    type.Field("DodgeRate", &GameCharacterStats::DodgeRate).Between(0, 1);
    type.Field("RecoveryRate", &GameCharacterStats::RecoveryRate);
    type.Field("MovementSpeed", &GameCharacterStats::MovementSpeed).AtLeast(1);
    type.Field("TurnSpeed", &GameCharacterStats::TurnSpeed);
    type.Field("Radius", &GameCharacterStats::Radius).Above(0);
    type.Field("MeleeResistance", &GameCharacterStats::MeleeResistance);
    type.Field("RangedResistance", &GameCharacterStats::RangedResistance);
    type.Field("MagicResistance", &GameCharacterStats::MagicResistance);
    type.Field("Actions", &GameCharacterStats::Actions);
    type.Field("Passives", &GameCharacterStats::Passives);
    type.Field("Team", &GameCharacterStats::Team);
    type.Field("Rank", &GameCharacterStats::Rank);
}

void GameCharacterStats::OnStart() {
    const auto missing = std::find(Actions.rbegin(), Actions.rend(), nullptr);
    // The search runs backwards, and std::next(...).base() turns the reverse iterator into a
    // forward one on the same element. A plain base() would point one past it.
    if (missing != Actions.rend()) Actions.erase(std::next(missing).base());
}

game::GameCharacter& GameCharacterStats::GameCharacter() const {
    // Looked up on first use and then kept. The character must be on the same node, since the
    // result is dereferenced without a check.
    if (!_gameCharacter) _gameCharacter = GetComponent<game::GameCharacter>();
    return *_gameCharacter;
}

// Each ten levels multiply the factor by 1.5. Within a decade it climbs evenly, by 7.5% of the gap
// per level, and the rest comes as a jump at the next decade: level 1 gives 1, level 10 gives
// 1.3375 and level 11 gives 1.5.
float GameCharacterStats::ComputePowerScaleFactor(int level) {
    const int decade = (level - 1) / 10;
    const float start = std::pow(1.5f, static_cast<float>(decade));
    const float next = std::pow(1.5f, static_cast<float>(decade + 1));
    return start + (next - start) * 0.75f / 10 * static_cast<float>((level - 1) % 10);
}

float GameCharacterStats::GetPSF(int level) {
    // The computation itself has no bounds, so this is where a level outside the range is refused.
    if (level < 1 || level > MaxLevel) throw std::out_of_range("No power scale factor for that level.");
    return ComputePowerScaleFactor(level);
}

// The inverse of GetPSF, with fractions. Factors beyond either end give the first or the last
// level. For 1.25 the loop stops at level 7, whose factor is 1.225, and level 8 has 1.2625, so the
// result is about 7.67. The check against the top level also keeps the loop from asking for a
// level past MaxLevel.
float GameCharacterStats::GetLevel(float powerScaleFactor) {
    if (powerScaleFactor < GetPSF(1)) return 1;
    if (powerScaleFactor > GetPSF(MaxLevel)) return MaxLevel;
    int level = 1;
    while (GetPSF(level + 1) < powerScaleFactor) ++level;
    return static_cast<float>(level) + InverseLerp(GetPSF(level), GetPSF(level + 1), powerScaleFactor);
}

// Scaled by power but without modifiers, which ActualMaxHP adds.
int GameCharacterStats::MaxHP() const {
    return ToInt(PSF * static_cast<float>(MaxHPBase));
}

int GameCharacterStats::MaxBP() const {
    return ToInt(PSF * static_cast<float>(MaxBPBase));
}

int GameCharacterStats::AttackPower() const {
    return ToInt(PSF * AttackPowerBase);
}

int GameCharacterStats::ActualMaxHP() const {
    // The flat bonus goes in first, so the multiplier raises it too: a scaled 150 with 20 added
    // and a multiplier of 1.5 gives 255. The floor of 1 means that no modifier can take the
    // maximum to zero.
    return std::max(1, ToInt(ModifierMaxHPMult * (ModifierMaxHPAdd + static_cast<float>(MaxHP()))));
}

int GameCharacterStats::ActualMaxBP() const {
    // Unlike hit points, barrier points may fall to zero.
    return std::max(0, ToInt(ModifierMaxBPMult * (ModifierMaxBPAdd + static_cast<float>(MaxBP()))));
}

float GameCharacterStats::ActualMaxSP() const {
    return std::max(0.f, MaxSPBase + ModifierMaxSPAdd);
}

float GameCharacterStats::ActualSPRecovery() const {
    return std::max(0.f, SPRecoveryBase + ModifierSPRecoveryAdd);
}

// The delay shrinks as recovery grows: a base of 10 with 10 added has a ratio of 2 and waits half
// as long. With no recovery left, the delay is infinite instead of a division by zero.
float GameCharacterStats::ActualSPRecoveryDelay() const {
    const float ratio = ActualSPRecovery() / SPRecoveryBase;
    if (!(ratio > 0)) return Infinity;
    return (Team == GameCharacterTeam::Player ? StaminaRegenDelayPlayer : StaminaRegenDelay) / ratio;
}

int GameCharacterStats::ActualAttackPower() const {
    const float power = ModifierAttackPowerAdd + static_cast<float>(AttackPower());
    // The multiplier is floored on its own before multiplying. Otherwise two negatives, such as -2
    // and -10, would make a strong attack of 20; this way the result is 1.
    return std::max(1, ToInt(std::max(0.f, ModifierAttackPowerMult) * power));
}

float GameCharacterStats::ActualAttackRange() const {
    return std::max(0.f, (AttackRange + ModifierAttackRangeAdd) * ModifierAttackRangeMult);
}

float GameCharacterStats::ActualAttackAnimationDuration() const {
    return AttackPhase(AttackAnimationDuration, ModifierAttackSpeedMult);
}

float GameCharacterStats::ActualAttackDelay() const {
    // A cancelled delay is exactly zero and skips the minimum that AttackPhase keeps.
    return IsDelayCancelled() ? 0 : AttackPhase(AttackDelay, ModifierAttackSpeedMult);
}

float GameCharacterStats::ActualAttackSpeed() const {
    // Attacks per second. The animation lasts at least 0.05 seconds, so the divisor is never zero
    // and the speed stays at 20 or below.
    return 1 / (ActualAttackAnimationDuration() + ActualAttackDelay());
}

float GameCharacterStats::ActualCastSpeed() const {
    return std::max(0.5f, CastSpeed + ModifierCastSpeedAdd);
}

float GameCharacterStats::ActualCooldownReduction() const {
    // However much is added up, cooldowns lose at most half.
    return Clamp(CooldownReduction + ModifierCooldownReductionAdd, 0, 0.5f);
}

float GameCharacterStats::ActualDamageReceivedMultiplier() const {
    return std::max(0.f, ModifierDamageReceivedMult);
}

float GameCharacterStats::ActualMovementSpeed() const {
    return std::max(1.f, (MovementSpeed + ModifierMovementSpeedAdd) * ModifierMovementSpeedMult);
}

float GameCharacterStats::ActualWalkSpeed() const {
    // Bigger bodies walk faster: 2 at the small agent radius, 2.5 at half a unit more. It never
    // exceeds the movement speed, so a strong slow also limits walking.
    return std::min(Radius - SmallAgentRadius + 2, ActualMovementSpeed());
}

float GameCharacterStats::ActualTurnSpeed() const {
    // Uses the movement multiplier, so slows and hastes affect turning as well, while flat
    // movement bonuses do not.
    return std::max(45.f, TurnSpeed * ModifierMovementSpeedMult);
}

float GameCharacterStats::ActualDodgeRate() const {
    return Clamp01(DodgeRate + ModifierDodgeRateAdd);
}

float GameCharacterStats::ActualRecoveryRate() const {
    return Clamp(RecoveryRate + ModifierRecoveryRateAdd, 0.5f, 2);
}

float GameCharacterStats::ActualCriticalHitBonus() const {
    return std::max(0.f, (CriticalHitBonus + ModifierCriticalHitBonusAdd) * ModifierCriticalHitBonusMult);
}

float GameCharacterStats::ActualCriticalHitRate() const {
    return Clamp01(CriticalHitRate + ModifierCriticalHitRateAdd);
}

float GameCharacterStats::ActualMeleeResistance() const {
    // All three resistances may go down to -1, which doubles the damage in GetHitMultiplier, and
    // up to 1, which cancels it.
    return Clamp(MeleeResistance + ModifierMeleeResistanceAdd, -1, 1);
}

float GameCharacterStats::ActualRangedResistance() const {
    return Clamp(RangedResistance + ModifierRangedResistanceAdd, -1, 1);
}

float GameCharacterStats::ActualMagicResistance() const {
    return Clamp(MagicResistance + ModifierMagicResistanceAdd, -1, 1);
}

float GameCharacterStats::ActualBarrierAutoRegenDelay() const {
    return std::max(0.f, BarrierAutoRegenDelayBase + ModifierBarrierAutoRegenDelayAdd);
}

GameCharacterSize GameCharacterStats::AgentRadiusType() const {
    // Tested from the largest down, and a radius equal to a limit belongs to the larger class.
    if (Radius >= HugeAgentRadius) return GameCharacterSize::Huge;
    if (Radius >= LargeAgentRadius) return GameCharacterSize::Large;
    return Radius >= MediumAgentRadius ? GameCharacterSize::Medium : GameCharacterSize::Small;
}

float GameCharacterStats::AgentRadius() const {
    // Indexed by the value of GameCharacterSize, so the order here must match that enumeration.
    // The result is the radius of the class, not the character's own.
    constexpr float Radii[] = {SmallAgentRadius, MediumAgentRadius, LargeAgentRadius, HugeAgentRadius};
    return Radii[static_cast<int>(AgentRadiusType())];
}

GameCharacterSize GameCharacterStats::Size() const {
    // Characters of normal rank count as medium whatever their radius; other ranks go by it.
    return Rank == GameCharacterRank::Normal ? GameCharacterSize::Medium : AgentRadiusType();
}

int GameCharacterStats::ExpReward() const {
    if (Team != GameCharacterTeam::Enemy) return 0;
    // Enemies of any other rank give no experience.
    return Rank == GameCharacterRank::Boss ? ExpRewardBoss : Rank == GameCharacterRank::Normal ? ExpRewardNormal : 0;
}

// A resistance of 0.25 lets 0.75 of the hit through, and one of -0.5 makes it 1.5. Elements
// without a resistance count in full.
float GameCharacterStats::GetHitMultiplier(HitElement hitElement) const {
    switch (hitElement) {
        case HitElement::Melee: return 1 - ActualMeleeResistance();
        case HitElement::Ranged: return 1 - ActualRangedResistance();
        case HitElement::Magic: return 1 - ActualMagicResistance();
        default: return 1;
    }
}

// A lower threshold means a wider guard. Read as a cosine, 0.9 is about 26 degrees to either side,
// 0.75 about 41 and 0.1 about 84. The default of 1 is the most that two unit vectors can reach.
float GameCharacterStats::GetBlockDotThreshold() const {
    switch (BlockRange) {
        case game::BlockRange::Narrow: return 0.9f;
        case game::BlockRange::Medium: return 0.75f;
        case game::BlockRange::Wide: return 0.1f;
        default: return 1;
    }
}

// When the tag has no entry, the result is false and the caller's modifier keeps its value.
bool GameCharacterStats::GetEffectDurationModifiers(const EffectTag& effectTag, Modifier& modifier) const {
    const auto found = _modifierEffectDurationModifiers.find(effectTag.ID());
    if (found == _modifierEffectDurationModifiers.end()) return false;
    modifier = found->second;
    return true;
}

void GameCharacterStats::AddAbility(GameCharacterAction& ability) {
    // Does not look for the ability first, so adding it twice gives two entries.
    Actions.emplace_back(ability);
}

// The same passive, known by its address, stacks in one entry: level 2 with 3 more becomes 5. A
// new one starts at the given level.
void GameCharacterStats::AddPassive(Passive& passive, int level) {
    const auto slot = std::ranges::find(Passives, &passive, &PassiveInfo::Passive);
    if (slot != Passives.end()) return slot->SetLevel(slot->Level() + level);
    Passives.emplace_back(passive).SetLevel(level);
}

}  // namespace game
