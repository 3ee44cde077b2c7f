#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/characters/CharacterEnums.h"
#include "game/characters/hits/HitElement.h"
#include "game/characters/stats/PassiveInfo.h"
#include "game/characters/stats/StatsModifiers.h"

namespace game {

class EffectTag;
class GameCharacter;
class GameCharacterAction;
class GameCharacterActionSlot;

/// The sums of all the modifier bundles on a character, at rest when made. Only `GameCharacterStats` writes them.
struct ModifierSums {
    float ModifierMaxHPAdd = 0, ModifierMaxHPMult = 1;
    float ModifierMaxBPAdd = 0, ModifierMaxBPMult = 1;
    float ModifierAttackPowerAdd = 0, ModifierAttackPowerMult = 1;
    float ModifierAttackRangeAdd = 0, ModifierAttackRangeMult = 1;
    float ModifierAttackSpeedMult = 1;
    float ModifierCastSpeedAdd = 0;
    float ModifierCooldownReductionAdd = 0;
    float ModifierMaxSPAdd = 0, ModifierSPRecoveryAdd = 0;
    float ModifierDamageReceivedMult = 1;
    float ModifierMovementSpeedAdd = 0, ModifierMovementSpeedMult = 1;
    float ModifierDodgeRateAdd = 0;
    float ModifierRecoveryRateAdd = 0;
    float ModifierCriticalHitBonusAdd = 0, ModifierCriticalHitBonusMult = 1, ModifierCriticalHitRateAdd = 0;
    float ModifierPerceptionAdd = 0, ModifierMaxStealthPersistenceAdd = 0;
    float ModifierImpactRateMult = 1, ModifierToughnessRateMult = 1;
    float ModifierBarrierAutoRegenDelayAdd = 0;
    float ModifierMeleeResistanceAdd = 0, ModifierRangedResistanceAdd = 0, ModifierMagicResistanceAdd = 0;

    /// A flag is on while its counter is not 0. Counters wrap, so applying and cancelling must stay paired.
    std::uint8_t ModifierDelayCancelled = 0, ModifierDisabled = 0, ModifierDisarmed = 0, ModifierSilenced = 0;
    std::uint8_t ModifierRooted = 0, ModifierControlled = 0, ModifierInvulnerability = 0, ModifierImmortality = 0;
    std::uint8_t ModifierFlying = 0, ModifierEvadedMovement = 0, ModifierCloaked = 0, ModifierInvisible = 0;
    std::uint8_t ModifierAlwaysVisible = 0, ModifierBlind = 0, ModifierPassHitEffect = 0, ModifierPassCharacter = 0;
    std::uint8_t ModifierPassLowObstacle = 0, ModifierResistInterruption = 0;
};

/// The stats sheet beside every `GameCharacter`: the designer's values, the modifiers on top of them, and the
/// `Actual` values and `Is` flags that all gameplay reads. It raises no events and knows nothing of time.
class GameCharacterStats : public engine::Component, public ModifierSums {
public:
    /// The summed change to the duration of the effects that carry one tag.
    struct Modifier {
        bool IsNull() const;

        float Add = 0;
        float AddP = 0;
    };
    /// `Skip` moves only the numbers: for a bundle that stays on while its factor changes.
    enum class FlagMode { Count, Skip };

    static constexpr float SmallAgentRadius = 0.3f;
    static constexpr float MediumAgentRadius = 0.45f;
    static constexpr float LargeAgentRadius = 0.6f;
    static constexpr float HugeAgentRadius = 0.75f;
    static constexpr float BarrierAutoRegenDelayBase = 6;
    static constexpr float StaminaRegenDelay = 2;
    static constexpr float StaminaRegenDelayPlayer = 4;
    static constexpr float PerceptionBase = 18;
    static constexpr int MaxLevel = 100;
    static constexpr int ExpRewardNormal = 100;
    static constexpr int ExpRewardBoss = 1000;

    static void Describe(engine::Type<GameCharacterStats>& type);

    /// Each ten levels multiply the power scale factor by 1.5.
    static float ComputePowerScaleFactor(int level);
    /// Throws `std::out_of_range` unless the level is from 1 to `MaxLevel`.
    static float GetPSF(int level);
    /// The inverse, with fractions.
    static float GetLevel(float powerScaleFactor);

    game::GameCharacter& GameCharacter() const;

    // Values without modifiers.
    int MaxHP() const;
    int MaxBP() const;
    float MaxSP() const { return MaxSPBase; }
    int AttackPower() const;
    float AttackSpeed() const { return 1 / (AttackAnimationDuration + AttackDelay); }

    // Values after modifiers.
    int ActualMaxHP() const;
    int ActualMaxBP() const;
    float ActualMaxSP() const;
    float ActualSPRecovery() const;
    float ActualSPRecoveryDelay() const;
    int ActualAttackPower() const;
    float ActualAttackRange() const;
    float ActualAttackAnimationDuration() const;
    float ActualAttackDelay() const;
    float ActualAttackSpeed() const;
    float ActualCastSpeed() const;
    float ActualCooldownReduction() const;
    float ActualDamageReceivedMultiplier() const;
    float ActualMovementSpeed() const;
    float ActualWalkSpeed() const;
    float ActualTurnSpeed() const;
    float ActualDodgeRate() const;
    float ActualRecoveryRate() const;
    float ActualCriticalHitBonus() const;
    float ActualCriticalHitRate() const;
    float ActualPerception() const { return PerceptionBase + ModifierPerceptionAdd; }
    float ActualImpactRate() const { return ImpactRate * ModifierImpactRateMult; }
    float ActualToughnessRate() const { return ToughnessRate * ModifierToughnessRateMult; }
    float ActualMeleeResistance() const;
    float ActualRangedResistance() const;
    float ActualMagicResistance() const;
    float ActualBarrierAutoRegenDelay() const;

    // The part of each value that comes from modifiers.
    int BonusMaxHP() const { return ActualMaxHP() - MaxHP(); }
    int BonusMaxBP() const { return ActualMaxBP() - MaxBP(); }
    int BonusAttackPower() const { return ActualAttackPower() - AttackPower(); }
    float BonusMaxSP() const { return ActualMaxSP() - MaxSPBase; }
    float BonusCriticalHitBonus() const { return ActualCriticalHitBonus() - CriticalHitBonus; }
    float BonusCriticalHitRate() const { return ActualCriticalHitRate() - CriticalHitRate; }
    float BonusCastSpeed() const { return ActualCastSpeed() - CastSpeed; }
    float BonusCooldownReduction() const { return ActualCooldownReduction() - CooldownReduction; }
    float BonusDodgeRate() const { return ActualDodgeRate() - DodgeRate; }
    float BonusRecoveryRate() const { return ActualRecoveryRate() - RecoveryRate; }
    float BonusMovementSpeed() const { return ActualMovementSpeed() - MovementSpeed; }
    float BonusTurnSpeed() const { return ActualTurnSpeed() - TurnSpeed; }
    float BonusImpactRate() const { return ActualImpactRate() - ImpactRate; }
    float BonusToughnessRate() const { return ActualToughnessRate() - ToughnessRate; }
    float BonusAttackSpeed() const { return ActualAttackSpeed() - AttackSpeed(); }
    float BonusPerception() const { return ActualPerception() - PerceptionBase; }

    bool IsDelayCancelled() const { return ModifierDelayCancelled != 0; }
    bool IsDisabled() const { return ModifierDisabled != 0; }
    bool IsDisarmed() const { return ModifierDisarmed != 0; }
    bool IsSilenced() const { return ModifierSilenced != 0; }
    bool IsRooted() const { return ModifierRooted != 0; }
    bool IsControlled() const { return ModifierControlled != 0; }
    bool IsInvulnerable() const { return ModifierInvulnerability != 0; }
    bool IsImmortal() const { return ModifierImmortality != 0; }
    bool IsFlying() const { return ModifierFlying != 0; }
    bool IsEvadedMovement() const { return ModifierEvadedMovement != 0; }
    bool IsCloaked() const { return ModifierCloaked != 0; }
    bool IsInvisible() const { return ModifierInvisible != 0; }
    bool IsAlwaysVisible() const { return ModifierAlwaysVisible != 0; }
    bool IsBlind() const { return ModifierBlind != 0; }
    bool IsPassingHitEffect() const { return ModifierPassHitEffect != 0; }
    bool IsPassingCharacter() const { return ModifierPassCharacter != 0; }
    bool IsPassingLowObstacle() const { return ModifierPassLowObstacle != 0; }
    bool IsResistingInterruption() const { return ModifierResistInterruption != 0; }

    /// The size class of `Radius`. It picks the navigation mesh, and answers for templates too.
    GameCharacterSize AgentRadiusType() const;
    float AgentRadius() const;
    /// Scales pushes: every character of rank `Normal` counts as `Medium`.
    GameCharacterSize Size() const;
    int ExpReward() const;

    /// What resistance leaves of a hit, from 0 to 2.
    float GetHitMultiplier(HitElement hitElement) const;
    /// The cosine of half the blocking cone.
    float GetBlockDotThreshold() const;
    bool GetEffectDurationModifiers(const EffectTag& effectTag, Modifier& modifier) const;

    void AddAbility(GameCharacterAction& ability);
    /// Adds the levels to the passive's slot, or appends one. It takes effect at the next spawn.
    void AddPassive(Passive& passive, int level);

    /// Adds the bundle's numbers times the factor, and counts each of its flags once. One stats notification.
    void ApplyModifiers(const StatsModifiers& statsModifiers, float factor = 1, FlagMode flags = FlagMode::Count);
    void CancelModifiers(const StatsModifiers& statsModifiers, float factor = 1, FlagMode flags = FlagMode::Count);
    /// Drops every bundle at once, with no notification.
    void ResetModifiers();

    /// The power scale factor: it multiplies hit points, barrier and attack power.
    float PSF = 1;
    int MaxHPBase = 100;
    int MaxBPBase = 0;
    float MaxSPBase = 1;
    float SPRecoveryBase = 0.5f;
    float AttackPowerBase = 10;
    float CriticalHitBonus = 0.5f;
    float CriticalHitRate = 0;
    float AttackRange = 10;
    float AttackAngularRange = 30;
    float AttackAnimationDuration = 0.5f;
    float AttackDelay = 1;
    float ImpactRate = 1;
    float CastSpeed = 1;
    float CooldownReduction = 0;
    HitElement AttackElement = HitElement::Ranged;
    game::BlockRange BlockRange = game::BlockRange::None;
    float ToughnessRate = 1;
    float DodgeRate = 0;
    float RecoveryRate = 1;
    float MovementSpeed = 3;
    float TurnSpeed = 300;
    float Radius = 0.3f;
    float MeleeResistance = 0;
    float RangedResistance = 0;
    float MagicResistance = 0;
    /// The character appends its weapon attack when it starts.
    std::vector<engine::Ref<GameCharacterActionSlot>> Actions;
    std::vector<PassiveInfo> Passives;
    GameCharacterTeam Team = GameCharacterTeam::Ally;
    GameCharacterRank Rank = GameCharacterRank::Normal;

private:
    void OnStart() override;

    void AddNumbers(const StatsModifiers& bundle, float factor);
    void CountFlags(const StatsModifiers& bundle, int step);
    void AddDurationModifier(const StatsModifiers::EffectDurationModifier& entry, float factor);

    mutable engine::Ref<game::GameCharacter> _gameCharacter;
    std::map<std::uint32_t, Modifier> _modifierEffectDurationModifiers;
};

}  // namespace game
