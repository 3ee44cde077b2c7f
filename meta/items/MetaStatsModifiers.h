#pragma once

#include "engine/types/Types.h"

namespace game {
class GameCharacter;
}

namespace meta {

/// The bonuses that gear carries. Those that end in AddP are fractions; the others are amounts.
struct MetaStatsModifiers {
    static void Describe(engine::Type<MetaStatsModifiers>& type);

    /// Adds the bonuses to the character's base values.
    void ApplyTo(game::GameCharacter& character) const;

    MetaStatsModifiers operator+(const MetaStatsModifiers& other) const;
    MetaStatsModifiers operator*(int factor) const;

    float MaxHPAdd = 0, MaxHPAddP = 0;
    float MaxSPAdd = 0, SPRecoveryAdd = 0;
    float AttackPowerAdd = 0, AttackPowerAddP = 0;
    float ChargePowerAdd = 0;
    float CriticalHitBonusAdd = 0, CriticalHitRateAdd = 0;
    float AttackRangeAdd = 0, AttackRangeAddP = 0;
    float AttackAnimationDuration = 0, AttackDelay = 0;
    float MovementSpeedAdd = 0, MovementSpeedAddP = 0;
};

}  // namespace meta
