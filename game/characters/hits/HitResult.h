#pragma once

#include "game/characters/hits/HitElement.h"

namespace game {

enum class HitBarrier : std::uint8_t { NoBarrier, DamageBarrier, BreakBarrier };

enum class HitResultDetail : std::uint8_t { Default, LowDamage, HighDamage, Blocked, Missed, EffectResisted };

/// The outcome of a hit. A hit that was not resolved answers `HitResult()`.
struct HitResult {
    int Damage() const { return IsDamage(Element) ? Value : 0; }
    int Regen() const { return IsDamage(Element) ? 0 : Value; }
    bool BlockedOrMissed() const { return Detail > HitResultDetail::HighDamage; }

    /// In full, even when the hit was dodged or the target had less to lose or regain.
    int Value = 0;
    HitElement Element = HitElement::Melee;
    HitBarrier Barrier = HitBarrier::NoBarrier;
    HitResultDetail Detail = HitResultDetail::Default;
    bool IsCritical = false;
    bool DisplayHit = false;
    bool InflictFatigue = false;
};

}  // namespace game
