/*
 * Exposes the fields of a hit to data and builds the plain hit of a character from its current
 * stats.
 */
#include "game/characters/hits/HitInfo.h"

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

void HitInfo::Describe(Type<HitInfo>& type) {
    type.Field("HitElement", &HitInfo::HitElement);
    type.Field("HitValue", &HitInfo::HitValue);
    type.Field("CriticalHitValue", &HitInfo::CriticalHitValue);
    type.Field("CriticalHitRate", &HitInfo::CriticalHitRate).Between(0, 1);
    type.Field("Accuracy", &HitInfo::Accuracy);
    type.Field("ForceRate", &HitInfo::ForceRate);
    type.Field("DisplayHit", &HitInfo::DisplayHit);
}

// Accuracy stays 0 and the additional effects null; a caller that wants them must add them.
HitInfo HitInfo::From(const GameCharacter& character) {
    const GameCharacterStats& stats = character.Stats();
    const int power = stats.ActualAttackPower();
    // The critical value is only the extra part: power 40 with a bonus of 0.5 gives 20, so a
    // critical hit is worth 60.
    return {.HitElement = stats.AttackElement,
            .HitValue = power,
            .CriticalHitValue = ToInt(stats.ActualCriticalHitBonus() * static_cast<float>(power)),
            .CriticalHitRate = stats.ActualCriticalHitRate(),
            .ForceRate = stats.ActualImpactRate(),
            .DisplayHit = true};
}

}  // namespace game
