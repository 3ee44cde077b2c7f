#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/types/Types.h"

namespace game {

class EffectTag;

enum class AttackTypeOverride { None, Neutral, Slash, Pierce, Blunt, Magic };

/// A bundle of stat changes that is applied to a stats sheet, and later cancelled, as one unit.
/// Fields ending in Add are amounts in the stat's unit; those ending in AddP are fractions (0.3 is 30 %).
struct StatsModifiers {
    /// Changes how long the effects that carry a tag last on the character.
    struct EffectDurationModifier {
        static void Describe(engine::Type<EffectDurationModifier>& type);

        /// The tag's bit, which depends on the order of loading; 0 without a tag.
        std::uint32_t TagID() const;
        bool IsNull() const;

        engine::Ref<EffectTag> Tag;
        float Add = 0;
        float AddP = 0;
    };

    static void Describe(engine::Type<StatsModifiers>& type);

    int MaxHPAdd = 0;
    float MaxHPAddP = 0;
    int MaxBPAdd = 0;
    float MaxBPAddP = 0;
    /// Barrier points as a share of the hit points before modifiers.
    float MaxBPAddMaxHPRatio = 0;
    /// Carried, never applied.
    int MaxDPAdd = 0;
    float MaxSPAdd = 0;
    float SPRecoveryAdd = 0;
    int AttackPowerAdd = 0;
    float AttackPowerAddP = 0;
    float CriticalBonusAdd = 0;
    float CriticalBonusAddP = 0;
    float CriticalRateAdd = 0;
    float AttackRangeAdd = 0;
    float AttackRangeAddP = 0;
    float AttackSpeedAddP = 0;
    float CastSpeedAdd = 0;
    float CooldownReductionAdd = 0;
    float DamageReceivedAddP = 0;
    float DodgeRateAdd = 0;
    float RecoveryRateAdd = 0;
    float MovementSpeedAdd = 0;
    float MovementSpeedAddP = 0;
    float ImpactRateAddP = 0;
    float ToughnessRateAddP = 0;
    float PerceptionAdd = 0;
    float MaxStealthPersistenceAdd = 0;
    float BarrierAutoRegenDelayAdd = 0;
    float MeleeResistanceAdd = 0;
    float RangedResistanceAdd = 0;
    float MagicResistanceAdd = 0;

    bool DelayCancel = false;
    bool Disable = false;
    bool Disarm = false;
    bool Silence = false;
    bool Root = false;
    bool Controlled = false;
    bool Invulnerability = false;
    bool Immortality = false;
    bool Flying = false;
    bool EvadedMovement = false;
    bool Cloaked = false;
    bool Invisible = false;
    bool AlwaysVisible = false;
    bool Blind = false;
    bool PassHitEffect = false;
    bool PassCharacter = false;
    bool PassLowObstacle = false;
    bool ResistInterruption = false;

    /// Seconds taken off the running cooldowns at the moment of applying.
    float CooldownDecrease = 0;
    std::vector<EffectDurationModifier> EffectDurationModifiers;
    /// Carried, never applied.
    game::AttackTypeOverride AttackTypeOverride = game::AttackTypeOverride::None;
};

}  // namespace game
