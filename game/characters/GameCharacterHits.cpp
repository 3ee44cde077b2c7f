/*
 * Resolves hits on a character: rolls dodge, block, critical and variance, then takes the result
 * from barrier, health or stamina and reports it. The overload with attack effects wraps the main
 * ApplyHit, adding some effects before the hit and the others after it with the damage done. The
 * main ApplyHit raises PreHit, runs RollHit and TakeDamage, and repeats them when the barrier
 * breaks with damage left over. Barrier points in _bp steer much of this, since blocks and
 * criticals need them to be 0. PostHit is raised while the StatsChanger scope is still open.
 */
#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/GameCharacterActionSlot.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/effects/Effect.h"
#include "game/run/Game.h"
#include "game/run/GameData.h"

namespace game {

using namespace engine;

namespace {

constexpr float UnseenDodgeBonus = 0.3f;
constexpr float RecentDodgeWindow = 1;
constexpr float RecentDodgePenalty = 0.1f;
constexpr float EvasionMinSpeed = 2.5f;
constexpr float EvasionDodgeBonus = 0.2f;
constexpr float MinDodgeRate = 0.1f;
constexpr float MinCriticalRate = 0.0001f;
constexpr float Variance = 0.1f;
constexpr float BlockedShare = 0.2f;
constexpr float DamagePerStaminaPoint = 150;
constexpr float CriticalStaminaFactor = 1.2f;
constexpr float MinStaminaDamage = 0.001f;
constexpr float CastDelayFactor = 2;
constexpr float LowDamageBelow = 15;
constexpr float HighDamageFrom = 50;
constexpr float PassHitDuration = 1;

int SaturatedSum(int a, int b) {
    // Adds in double, which holds the sum of two ints exactly, so the addition itself cannot
    // overflow.
    return ToInt(static_cast<double>(a) + b);
}

HitResultDetail DetailOf(float unscaledValue) {
    // The bounds belong to the higher class: 15 is already Default and 50 is already HighDamage.
    if (unscaledValue < LowDamageBelow) return HitResultDetail::LowDamage;
    return unscaledValue < HighDamageFrom ? HitResultDetail::Default : HitResultDetail::HighDamage;
}

}  // namespace

/// The rolls of one pass over a hit. A hit that breaks through the barrier gets a second pass.
struct GameCharacter::HitPass {
    int Total() const { return SaturatedSum(Value, Critical); }
    // A block lets a fifth of the value through, rounded up, and leaves out the critical part: 101
    // becomes 21.
    int AfterBlock() const { return Blocked ? CeilToInt(BlockedShare * static_cast<float>(Value)) : Total(); }

    bool Dodged = false;
    bool Blocked = false;
    int Value = 0;
    int Critical = 0;
};

HitResult GameCharacter::ApplyHit(HitInfo hitInfo, Vec3 damagePosition, GameCharacter* source) {
    if (!IsAlive()) return {};
    const GameCharacterStats& stats = Stats();
    // Taken before PreHit is raised, so the branches below stay with the element the hit came in
    // with.
    const HitElement element = hitInfo.HitElement;
    // At 0 health, a living character takes hits from a player only, except that regeneration
    // still reaches an immortal one.
    if (_hp == 0 && !IsPlayer(source) && !(element == HitElement::RegenHP && stats.IsImmortal())) return {};
    // A knock-out makes the player immortal, which would let a running regeneration heal him where he lies.
    if (const auto* player = GetComponent<PlayerInfo>(); player && player->IsKnockedOut()) return {};

    PreHit.Raise(*this, hitInfo, damagePosition, source);
    const bool unseen = source && !source->CanSee(this);
    // Kept for the result of a hit that breaks the barrier, where _bp is already 0 by the time the
    // value is summed up.
    const int initialBP = _bp;

    // ratio is the share of the damage still to be dealt. With 30 barrier points and 100 damage,
    // the first pass empties the barrier and sets ratio to 0.7. The second rolls afresh; if it
    // comes to 100 again, health loses 70 and the result reports 70 + 30 = 100 as BreakBarrier.
    for (float ratio = 1;;) {
        const HitPass pass = RollHit(hitInfo, element, damagePosition, unseen);
        if (IsDamage(element) && pass.Total() >= 1) NoteDamagingHit(damagePosition, source);

        // Listeners hear of the hit before the end of this scope decides on death.
        const auto scope = StatsChanger();
        // An invulnerable target has still noted the hit and its source above, but listeners
        // receive an empty result.
        if (IsDamage(element) && stats.IsInvulnerable()) {
            RaisePostHit({}, damagePosition, source);
            return {};
        }

        HitResult result{.Element = element, .IsCritical = pass.Critical > 0, .DisplayHit = hitInfo.DisplayHit};
        result.Value = ToInt(ratio * (stats.GetHitMultiplier(element) * static_cast<float>(pass.AfterBlock())));
        if (element == HitElement::RegenHP) {
            // Recovery is rounded up and damage, further down, is rounded down, so fractions
            // favour the character that is hit.
            result.Value = CeilToInt(stats.ActualRecoveryRate() * static_cast<float>(result.Value));
            SetHP(SaturatedSum(_hp, result.Value));
        } else if (element == HitElement::RegenBP) {
            SetBP(SaturatedSum(_bp, result.Value));
        } else {
            result.Value = FloorToInt(stats.ActualDamageReceivedMultiplier() * static_cast<float>(result.Value));
            const std::optional<HitBarrier> barrier = TakeDamage(result.Value, pass.Dodged, ratio);
            // No answer means that the barrier broke with damage left. The scope of this pass
            // closes before the next one opens its own.
            if (!barrier) continue;
            result.Barrier = *barrier;
            if (IsPlayer(this)) AddEffect(GameData::Instance().PassHitEffect(), this, -1, PassHitDuration);
            if (ratio < 1) {
                result.Barrier = HitBarrier::BreakBarrier;
                result.Value = SaturatedSum(result.Value, initialBP);
            }
            // Stamina suffers only when the hit met no barrier at all. A hit that has just broken
            // through was set to BreakBarrier above and so is left out.
            if (result.Barrier == HitBarrier::NoBarrier && !pass.Dodged && !IsPlayer(this)) {
                result.InflictFatigue = ApplyStaminaDamage(hitInfo.ForceRate, pass);
            }
        }

        // Damage classes are judged on the value divided by PSF; a dodge or a block takes
        // precedence over them.
        result.Detail = pass.Dodged    ? HitResultDetail::Missed
                        : pass.Blocked ? HitResultDetail::Blocked
                                       : DetailOf(static_cast<float>(result.Value) / stats.PSF);
        RaisePostHit(result, damagePosition, source);
        return result;
    }
}

GameCharacter::HitPass GameCharacter::RollHit(const HitInfo& hitInfo, HitElement element, Vec3 damagePosition,
                                              bool unseen) {
    HitPass pass{.Value = hitInfo.HitValue};
    // A disabled character can neither dodge nor block.
    if (IsDamage(element) && !Stats().IsDisabled()) {
        pass.Dodged = RollDodge(hitInfo.Accuracy, unseen);
        pass.Blocked = !pass.Dodged && Blocks(damagePosition);
    }
    // A critical needs an empty barrier, so a hit on a barrier can turn critical only in its
    // second pass. Hits from a source that cannot see the target are excluded too.
    const bool mayBeCritical =
        !pass.Blocked && !pass.Dodged && !unseen && _bp == 0 && hitInfo.CriticalHitRate > MinCriticalRate;
    if (mayBeCritical && Random().Value() < hitInfo.CriticalHitRate) pass.Critical = hitInfo.CriticalHitValue;

    // Relies on the order of the enum: elements declared before Raw vary by up to a tenth either
    // way. Value and critical share one roll, so 0.05 turns 200 and 100 into about 210 and 105.
    if (element < HitElement::Raw) {
        const float variance = Random().Range(-Variance, Variance);
        for (int* value : {&pass.Value, &pass.Critical}) {
            *value = SaturatedSum(*value, ToInt(variance * static_cast<float>(*value)));
        }
    }
    return pass;
}

bool GameCharacter::RollDodge(float accuracy, bool unseen) {
    float rate = Stats().ActualDodgeRate() + (unseen ? UnseenDodgeBonus : 0);
    // Tested before the evasion bonus, so movement alone cannot give a dodge to a character
    // without a rate of its own.
    if (rate <= 0) return false;
    std::erase_if(_dodgedHitTimes, [](float time) { return Time::Now() - time > RecentDodgeWindow; });
    // The bonus grows with speed from 2.5 up to 3.5: at 3 it is 0.1, and from 3.5 on it stays at
    // 0.2.
    if (Stats().IsEvadedMovement()) rate += Clamp01(_speed - EvasionMinSpeed) * EvasionDodgeBonus;
    // Successful dodges within the last second cost 0.1 apiece. A rate of 0.5 against accuracy 0.1
    // drops to 0.2 after two of them; after a third it is down at the minimum, where no dodge is
    // possible.
    rate = rate - accuracy - RecentDodgePenalty * static_cast<float>(_dodgedHitTimes.size());
    if (rate <= MinDodgeRate || Random().Value() >= rate) return false;
    _dodgedHitTimes.push_back(Time::Now());
    return true;
}

bool GameCharacter::Blocks(Vec3 damagePosition) const {
    // The dot product compares the facing with the direction to the damage, so hits from outside
    // the front arc get through.
    return _bp == 0 && Stats().BlockRange != BlockRange::None && !_isFatigued &&
           Dot(Direction(), Normalized(damagePosition - PositionCenter())) > Stats().GetBlockDotThreshold();
}

void GameCharacter::NoteDamagingHit(Vec3 damagePosition, GameCharacter* source) {
    _latestHitTime = Time::Now();
    _latestHitDamageSource = source;
    _latestHitDamagePosition = damagePosition;
    if (!IsPlayer(source)) return;
    _latestHitTimeByPlayer = Time::Now();
    _latestHitDamagePositionByPlayer = damagePosition;
}

std::optional<HitBarrier> GameCharacter::TakeDamage(int damage, bool dodged, float& ratio) {
    if (_bp == 0) {
        // An empty barrier is the one case where a dodge saves health.
        if (!dodged) SetHP(SaturatedSum(_hp, -damage));
        return HitBarrier::NoBarrier;
    }
    // The barrier pays even for a dodged hit.
    if (_bp >= damage) {
        SetBP(_bp - damage);
        // A hit that uses up the barrier exactly also counts as breaking it, but needs no second
        // pass.
        return _bp == 0 ? HitBarrier::BreakBarrier : HitBarrier::DamageBarrier;
    }
    // damage is greater than _bp here, so with a positive _bp the division is by a positive
    // number. ratio is written on this path alone.
    ratio = static_cast<float>(damage - _bp) / static_cast<float>(damage);
    SetBP(0);
    return std::nullopt;
}

/// Answers whether the hit brought on fatigue.
bool GameCharacter::ApplyStaminaDamage(float forceRate, const HitPass& pass) {
    const GameCharacterStats& stats = Stats();
    // With a force rate, toughness rate and PSF of 1, a hit of 150 costs 1 point of stamina, or
    // 1.2 if it was critical.
    float loss = forceRate / stats.ActualToughnessRate() * (static_cast<float>(pass.Total()) / stats.PSF) /
                 DamagePerStaminaPoint;
    if (pass.Critical > 0) loss *= CriticalStaminaFactor;
    // Drops tiny losses and NaN, and also the infinite loss that a toughness rate of 0 would give.
    if (!(loss > MinStaminaDamage) || std::isinf(loss)) return false;

    const bool wasFatigued = _isFatigued;
    SetSP(_sp - loss);
    // Restarts the delay before stamina regenerates, unless the character is fatigued after this
    // loss.
    if (!_isFatigued) _latestStaminaRegenDelayTriggerTime = Time::Now();
    for (std::size_t i = 0; i < stats.Actions.size(); ++i) {
        if (stats.Actions[i]) stats.Actions[i]->DelayCast(CastDelayFactor * loss);
    }
    return !wasFatigued && _isFatigued;
}

HitResult GameCharacter::ApplyHit(int hitValue, int criticalHitValue, HitElement hitElement, float forceRate,
                                  GameCharacter* source, bool displayHit) {
    const HitInfo hitInfo{.HitElement = hitElement,
                          .HitValue = hitValue,
                          .CriticalHitValue = criticalHitValue,
                          .CriticalHitRate = 1,
                          .ForceRate = forceRate,
                          .DisplayHit = displayHit};
    // Without a source the damage position is the origin, and Blocks then judges the direction
    // from there.
    return ApplyHit(hitInfo, source ? source->PositionCenter() : Vec3(), source);
}

void GameCharacter::ApplyHit(const HitInfo& hitInfo, GameCharacter& target, Object* source,
                             std::span<const EffectInfo> attackEffects, Vec3 damagePosition,
                             Vec3 forcePositionDirectionVector) {
    auto* sourceCharacter = dynamic_cast<GameCharacter*>(source);
    const auto scope = target.StatsChanger();
    bool refused = false;
    const auto addEffects = [&](bool beforeHit, int damage) {
        for (const EffectInfo& entry : attackEffects) {
            if (!entry.Effect() || entry.Effect()->BeforeHit() != beforeHit) continue;
            // The call stands to the right of |=, which does not short-circuit, so the remaining
            // effects are still added after a refusal. EffectResisted is raised once however many
            // were refused.
            refused |= !target.AddEffect(entry, source, damage, damagePosition, forcePositionDirectionVector);
        }
    };

    addEffects(true, 0);
    const HitResult result =
        hitInfo.CanInflictHit() ? target.ApplyHit(hitInfo, damagePosition, sourceCharacter) : HitResult();
    // Effects of the second group see the damage actually done, and are dropped when the hit was
    // blocked or missed.
    if (!result.BlockedOrMissed()) addEffects(false, result.Damage());
    if (refused) target.EffectResisted.Raise(target, damagePosition, sourceCharacter);
}

void GameCharacter::RaisePostHit(const HitResult& hitResult, Vec3 damagePosition, GameCharacter* source) {
    PostHit.Raise(*this, hitResult, damagePosition, source);
    if (Game::HasInstance()) Game::Instance().NotifyCharacterPostHit(*this, hitResult, damagePosition, source);
}

}  // namespace game
