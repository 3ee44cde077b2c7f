#include <algorithm>

#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"

namespace game {

using namespace engine;

namespace {

constexpr float PlayerFatigueRecoveryLevel = 1;
/// How far below a whole point the player's stamina still counts as having reached it.
constexpr float PlayerStaminaPrecision = 0.0001f;
/// The barrier refills in this many steps, one a second.
constexpr int BarrierRegenSteps = 5;

const StatsModifiers& FatigueBundle(bool isPlayer) {
    static const StatsModifiers player{.CriticalRateAdd = -1, .MovementSpeedAddP = -0.15f};
    static const StatsModifiers monster{.AttackSpeedAddP = -0.3f,
                                        .CastSpeedAdd = -0.3f,
                                        .DodgeRateAdd = -1,
                                        .MovementSpeedAddP = -0.3f,
                                        .ToughnessRateAddP = 10};
    return isPlayer ? player : monster;
}

}  // namespace

void GameCharacter::SetHP(int hp) {
    const int old = std::exchange(_hp, std::clamp(hp, 0, Stats().ActualMaxHP()));
    RaiseStatsChanged();
    if (_hp < old) _barrierRegenUpdateTimeLeft = Stats().ActualBarrierAutoRegenDelay();
}

void GameCharacter::SetBP(int bp) {
    const int old = std::exchange(_bp, std::clamp(bp, 0, Stats().ActualMaxBP()));
    RaiseStatsChanged();
    if (_bp == Stats().ActualMaxBP()) {
        _barrierRegenUpdateTimeLeft = Infinity;
    } else if (_bp < old) {
        _barrierRegenUpdateTimeLeft = Stats().ActualBarrierAutoRegenDelay();
    }
}

void GameCharacter::UpdateBarrier() {
    const int maxBP = Stats().ActualMaxBP();
    if (maxBP <= 0) return;
    if (_bp < maxBP && _barrierRegenUpdateTimeLeft == Infinity) {
        _barrierRegenUpdateTimeLeft = Stats().ActualBarrierAutoRegenDelay();
    }
    if ((_barrierRegenUpdateTimeLeft -= Time::Delta()) > 0) return;
    SetBP(_bp + std::min(maxBP / BarrierRegenSteps, maxBP - _bp));
    _barrierRegenUpdateTimeLeft += 1;
}

void GameCharacter::SetSP(float sp) {
    const float old = _sp;
    const bool isPlayer = IsPlayer(this);
    // The player regains one whole point at a time, with a new delay before the next. Within the precision below a
    // point counts as on it: a value that close has reached it already, so only the point after it is new, and a
    // request that close reaches it, as regeneration in steps of a frame does.
    const float point = std::floor(sp + PlayerStaminaPrecision);
    if (isPlayer && point >= std::ceil(old + PlayerStaminaPrecision)) {
        sp = point;
        SetStaminaRegenDelayTriggerTime();
    }
    _sp = sp;

    const float recoveryLevel = isPlayer ? PlayerFatigueRecoveryLevel : Stats().ActualMaxSP();
    if (!_isFatigued && old >= FatigueThreshold && sp < FatigueThreshold) {
        StartFatigue();
    } else if (_isFatigued && old < recoveryLevel && sp >= recoveryLevel) {
        EndFatigue();
    }
}

void GameCharacter::StartFatigue() {
    const auto scope = StatsChanger();
    _sp = 0;
    _staminaRecoveringSpeed = 0;
    SetStaminaRegenDelayTriggerTime();
    _fatigueStatsModifiers = &FatigueBundle(IsPlayer(this));
    Stats().ApplyModifiers(*_fatigueStatsModifiers);
    _isFatigued = true;
}

void GameCharacter::EndFatigue() {
    const auto scope = StatsChanger();
    if (const StatsModifiers* bundle = std::exchange(_fatigueStatsModifiers, nullptr)) Stats().CancelModifiers(*bundle);
    _isFatigued = false;
}

/// With no enemy left, the player regains stamina without delay.
void GameCharacter::SetStaminaRegenDelayTriggerTime() {
    const bool waits = !IsPlayer(this) || (Game::HasInstance() && !Game::Instance().EnemyCharacters().empty());
    _latestStaminaRegenDelayTriggerTime = waits ? Time::Now() : -Infinity;
}

void GameCharacter::UpdateStamina() {
    const GameCharacterStats& stats = Stats();
    if (_sp >= stats.ActualMaxSP()) return;
    float rate = stats.ActualSPRecovery();
    if (_isFatigued && !IsPlayer(this)) {
        const float gain = Time::Delta() * rate * FatigueRecoveryAcceleration;
        rate = std::exchange(_staminaRecoveringSpeed, _staminaRecoveringSpeed + gain);
    }
    if (Time::Now() - _latestStaminaRegenDelayTriggerTime > stats.ActualSPRecoveryDelay()) {
        SetSP(_sp + Time::Delta() * rate);
    }
}

}  // namespace game
