#pragma once

#include <memory>
#include <vector>

#include "game/characters/hits/HitElement.h"
#include "game/effects/EffectInfo.h"

namespace game {

class GameCharacter;

/// An outgoing hit, as the attacker offers it. Copied by value.
struct HitInfo {
    static void Describe(engine::Type<HitInfo>& type);

    /// The hit that a character deals with its own stats.
    static HitInfo From(const GameCharacter& character);

    /// A hit that cannot inflict anything is not resolved; only its effects are applied.
    bool CanInflictHit() const { return HitValue > 0 || (CriticalHitRate > 0 && CriticalHitValue > 0); }

    game::HitElement HitElement = game::HitElement::Melee;
    int HitValue = 0;
    /// Added to `HitValue` when the hit is critical.
    int CriticalHitValue = 0;
    float CriticalHitRate = 0;
    /// Taken off the target's dodge chance.
    float Accuracy = 0;
    /// Drives the stamina that the target loses.
    float ForceRate = 0;
    bool DisplayHit = false;
    /// May be null. Shared, because a shot can outlive the action that fired it.
    std::shared_ptr<const std::vector<EffectInfo>> AdditionalEffects;
};

}  // namespace game
