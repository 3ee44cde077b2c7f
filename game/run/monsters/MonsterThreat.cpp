/*
 * Decides whom a monster goes for, by keeping a threat value for each character it has noticed. At
 * intervals UpdateThreats removes the dead and the spent, adds foes in view and moves every value
 * with time, while hits raise values directly. In each active frame ChooseAggroTarget drops a
 * target that has sunk below the threshold and, having none, takes the character with the greatest
 * threat. Targets that cannot be reached are ignored for a while and left out of that choice.
 * SetAggroTarget is the one place where the target changes, and it tells listeners such as
 * MonsterAI.
 */
#include "game/run/monsters/MonsterThreat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/Game.h"
#include "game/run/Layer.h"
#include "game/run/map/Map.h"

namespace game {

using namespace engine;

namespace {

constexpr float UpdateInterval = 0.25f;
constexpr float DetectionHalfHeight = 2;
constexpr int MaxDetected = 64;
constexpr float ThreatPerDamage = 0.01f;
constexpr float StuckIgnoreDuration = 6;
constexpr float NoDistance = -1;

}  // namespace

void MonsterThreat::Describe(Type<MonsterThreat>& type) {
    type.Requires<game::GameCharacter>();
    type.Field("_aggressivity", &MonsterThreat::_aggressivity);
}

void MonsterThreat::OnCreate() {
    _gameCharacter = GetComponent<game::GameCharacter>();
    if (game::GameCharacter::IsPlayer(_gameCharacter)) return DestroyNow();
    _game = Game::Instance();
    _game->IsPausedChanged.Add(this, &MonsterThreat::OnPauseChanged);
    _gameCharacter->PathChanged.Add(this, &MonsterThreat::OnPathChanged);
    _gameCharacter->PostHit.Add(this, &MonsterThreat::OnPostHit);
    _gameCharacter->StateChanged.Add(this, &MonsterThreat::OnStateChanged);
    _gameCharacter->PostKilled.Add(this, &MonsterThreat::OnKilled);
    _gameCharacter->Unstucking.Add(this, &MonsterThreat::OnUnstucking);
    _gameCharacterFX = GameCharacterFX::From(_gameCharacter);
}

void MonsterThreat::OnEnable() {
    // Starting both clocks now keeps the time spent disabled from counting as elapsed threat time.
    _lastThreatUpdateTime = _aggroTargetHitTime = Time::Now();
}

void MonsterThreat::OnDisable() {
    ClearThreat();
    SetAggroTarget(nullptr);
}

void MonsterThreat::OnFrame() {
    if (!_gameCharacter->IsAlive() || _game->IsPaused()) return;
    UpdateThreats();
    // Shown before the choice below, so the display reflects the target held since the previous
    // frame.
    UpdateDisplay();
    ChooseAggroTarget();
}

void MonsterThreat::SetAggroTarget(game::GameCharacter* target) {
    // Compared as handles, so that dropping a destroyed target counts as a change.
    if (_aggroTarget == Ref(target)) return;
    if (_aggroTarget) _aggroTarget->DetectionChanged.Remove(this, &MonsterThreat::OnTargetDetectionChanged);
    if (target) target->DetectionChanged.Add(this, &MonsterThreat::OnTargetDetectionChanged);
    // Must precede the event, because MonsterAI reads the new target from its handler to pick a
    // movement.
    _aggroTarget = target;
    AggroChanged.Raise(*this);
}

float MonsterThreat::GetThreat(const game::GameCharacter* character) const {
    for (const Entry& entry : _threats) {
        if (character && entry.Character == character) return entry.Threat;
    }
    return 0;
}

// Adds an entry when there is none. The reference points into the vector, so it must not be used
// after entries are added or removed.
float& MonsterThreat::ThreatOf(game::GameCharacter& character) {
    for (Entry& entry : _threats) {
        if (entry.Character == &character) return entry.Threat;
    }
    return _threats.emplace_back(Entry{character}).Threat;
}

// Gain and loss of threat per second, before distance is weighed in. None gains nothing with time
// and loses very fast; Infinity loses nothing.
MonsterThreat::Coefficients MonsterThreat::ThreatCoefficients() const {
    switch (_aggressivity) {
        case Aggressivity::None: return {0, 1000};
        case Aggressivity::Low: return {0.3f, 0.5f};
        case Aggressivity::Average: return {0.5f, 0.5f};
        case Aggressivity::High: return {1, 0.1f};
        case Aggressivity::Infinity: return {1, 0};
    }
    throw std::out_of_range("_aggressivity");
}

float MonsterThreat::NextThreatValue(float threat, float seconds, bool increase, float distance) const {
    const auto [gain, loss] = ThreatCoefficients();
    // Loss grows with the square of the threat but never drops below the coefficient. With 0.5, a
    // threat of 2 sinks by 2 a second, and a threat of 0.5 by 0.5.
    float change = (increase ? gain : -std::max(loss * threat * threat, loss)) * seconds;
    if (distance >= 0) {
        // Nearness speeds up a rise and slows down a loss. The floor of DistanceMaxDecrease also
        // covers the negative weight of a rise beyond DetectionRange. A negative distance skips
        // the weighing altogether.
        const float weight = increase ? DetectionRange - distance : distance;
        change *= std::max(weight * DistanceMultiplier / DetectionRange, DistanceMaxDecrease);
    }
    return threat + change;
}

void MonsterThreat::UpdateThreats() {
    const float seconds = Time::Now() - _lastThreatUpdateTime;
    if (seconds < UpdateInterval) return;
    _lastThreatUpdateTime = Time::Now();
    // The negated comparison removes NaN as well. Cleaning comes before Detect, so a fresh entry
    // is updated once before it is tested, and the loop below finds no empty Character.
    std::erase_if(_threats, [](const Entry& e) { return !(e.Threat > 0) || !e.Character || !e.Character->IsAlive(); });
    Detect();
    for (Entry& entry : _threats) entry.Threat = UpdatedThreat(*entry.Character, entry.Threat, seconds);
}

void MonsterThreat::Detect() {
    std::array<Collider*, MaxDetected> found;
    // The capsule extends above and below the node, so foes on somewhat higher or lower ground are
    // found too.
    const Vec3 center = GetNode().Position(), half = Up * DetectionHalfHeight;
    const int count = Physics::OverlapCapsule(center - half, center + half, DetectionRange,
                                              Layer::MaskCharacterPhysic(), found, Triggers::Ignore);
    for (const Collider* collider : std::span(found).first(static_cast<std::size_t>(count))) {
        auto* other = collider->GetComponent<game::GameCharacter>();
        if (other && other->IsAlive() && other->Stats().Team != _gameCharacter->Stats().Team &&
            _gameCharacter->CanSee(other)) {
            // Called just to make sure that an entry exists; a known character keeps its threat.
            ThreatOf(*other);
        }
    }
}

float MonsterThreat::UpdatedThreat(const game::GameCharacter& other, float threat, float seconds) const {
    const game::GameCharacter& monster = *_gameCharacter;
    const float distance = monster.DistanceTo(other);
    // Rising with time stops at ConvergenceValue, whereas damage in OnPostHit can lift a threat
    // beyond it.
    const auto risen = [&] { return std::min(NextThreatValue(threat, seconds, true, distance), ConvergenceValue); };

    // Only what the monster sees can be attacked.
    if (monster.CanAttack(other, true)) {
        // Within range a threat settles at ConvergenceValue, rising from below or sinking from
        // above. Out of range it sinks towards 0.
        const bool isNear = distance <= DetectionRange;
        if (isNear && threat < ConvergenceValue) return risen();
        return std::max(NextThreatValue(threat, seconds, false, distance), isNear ? ConvergenceValue : 0);
    }
    // A character that cannot be attacked loses threat regardless of distance. Even a huge threat
    // is cut to AggroThreshold at once, so the next loss takes it below and the target is dropped.
    if (!IsBusy()) return Clamp(NextThreatValue(threat, seconds, false, NoDistance), 0, AggroThreshold);
    // During an action the one under attack counts as rising and all others stand still, so the
    // monster does not lose interest halfway.
    return monster.AttackCharacter() == &other ? risen() : threat;
}

bool MonsterThreat::IsBusy() const {
    return _gameCharacter->IsPreExecutingAction() || _gameCharacter->IsExecutingOrRecoveringAction();
}

void MonsterThreat::UpdateDisplay() {
    const game::GameCharacter* player = _game->PlayerCharacter();
    if (!player) return;
    const float threat = std::max(0.f, GetThreat(player));
    _gameCharacterFX->SetThreatValue(threat);
    const bool isTarget = _aggroTarget == player || _gameCharacter->AttackCharacter() == player;
    if (threat == 0) {
        _gameCharacterFX->SetThreatState(ThreatState::Safe);
    } else if (threat >= AggroThreshold && isTarget) {
        // A player with a threat of ConvergenceValue or more who is not the target matches no
        // branch, and the display keeps its former state.
        _gameCharacterFX->SetThreatState(ThreatState::Targeting);
    } else if (threat < ConvergenceValue) {
        _gameCharacterFX->SetThreatState(ThreatState::Alerted);
    }
}

void MonsterThreat::ChooseAggroTarget() {
    if (!_aggroTarget || !_aggroTarget->IsAlive() || GetThreat(_aggroTarget) < AggroThreshold) SetAggroTarget(nullptr);
    // A target that still meets the threshold is kept, even if another character's threat is
    // greater.
    if (_aggroTarget) return;
    Entry best;
    for (const Entry& entry : _threats) {
        // The dead stay in the table until its next update.
        if (entry.Threat > best.Threat && entry.Character && entry.Character->IsAlive() &&
            !IsIgnored(*entry.Character)) {
            best = entry;
        }
    }
    if (best.Threat >= AggroThreshold) SetAggroTarget(best.Character);
}

void MonsterThreat::Aggro(game::GameCharacter& target) {
    const game::GameCharacter& monster = *_gameCharacter;
    if (IsIgnored(target) || !Map::HasInstance()) return;
    // An attack already under way against this character is left to run its course.
    if (monster.AttackCharacter() == &target && (IsBusy() || monster.IsCasting() || monster.IsAiming())) return;
    if (monster.CanTarget(target)) return SetAggroTarget(&target);

    // The path is not walked; it just tells why the character cannot be targeted. If it ends
    // short, the character is out of reach and gets ignored.
    Map::Instance().CalculatePath(monster.PositionCenter(), target.PositionCenter(), _navMeshPath,
                                  monster.Stats().AgentRadiusType(), monster.Stats().IsFlying());
    if (_navMeshPath.Status() == NavPathStatus::PathPartial) Ignore(target, DefaultIgnoreDuration);
}

bool MonsterThreat::IsIgnored(const game::GameCharacter& character) const {
    return std::ranges::any_of(_ignoredTargets,
                               [&](const IgnoredCharacter& e) { return e.GameCharacter == &character; });
}

void MonsterThreat::Ignore(game::GameCharacter& character, float duration) {
    // A second call neither adds an entry nor extends the time of the first.
    if (IsIgnored(character)) return;
    Log::Info("'{}' ignore '{}'", GetNode().Name(), character.GetNode().Name());
    _ignoredTargets.push_back({character, Time::Now() + duration});
    // The entry made above keeps ChooseAggroTarget from taking the same character straight back.
    if (_aggroTarget == &character) SetAggroTarget(nullptr);
}

void MonsterThreat::CleanIgnoredTargets() {
    const auto isRunning = [](const IgnoredCharacter& entry) { return entry.Time > Time::Now(); };
    // Erases from the front up to the first entry still running. IsIgnored does not look at the
    // time, so an entry counts until it is erased here.
    _ignoredTargets.erase(_ignoredTargets.begin(), std::ranges::find_if(_ignoredTargets, isRunning));
}

void MonsterThreat::OnPostHit(game::GameCharacter& monster, const HitResult& hit, Vec3, game::GameCharacter* source) {
    if (hit.Damage() < 1 || !source || !IsEnabled()) return;
    float& threat = ThreatOf(*source);
    // A hit lifts the threat to at least ConvergenceValue and adds a hundredth of the damage: 50
    // points add 0.5. This happens for an ignored source too, which can then be chosen once it is
    // no longer ignored.
    threat = std::max(threat, ConvergenceValue) + static_cast<float>(hit.Damage()) * ThreatPerDamage;
    if (IsIgnored(*source)) return;

    // A target that has lately hit the monster is protected from a switch for
    // ThreatTargetSwitchTime, except when the player strikes.
    const bool maySwitch =
        _aggroTargetHitTime + ThreatTargetSwitchTime < Time::Now() || source == _game->PlayerCharacter();
    if (GetThreat(_aggroTarget) < AggroThreshold && maySwitch && monster.CanAttack(*source)) Aggro(*source);
    // Runs after Aggro, so a source that has just become the target starts its own protected time
    // with this hit.
    if (_aggroTarget == source) _aggroTargetHitTime = Time::Now();
}

void MonsterThreat::OnPathChanged(game::GameCharacter& monster, bool detectedEnemiesCarved) {
    if (detectedEnemiesCarved || !_aggroTarget || monster.PathStatus() != NavPathStatus::PathPartial) return;
    // A partial path this short brings the monster no nearer, whereas a longer one is still worth
    // walking.
    if (monster.PathLength() < 1) Ignore(*_aggroTarget, DefaultIgnoreDuration);
}

void MonsterThreat::OnUnstucking() {
    // With a complete path the target is not to blame for being stuck, so it is kept.
    if (_aggroTarget && _gameCharacter->PathStatus() != NavPathStatus::PathComplete) {
        Ignore(*_aggroTarget, StuckIgnoreDuration);
    }
}

void MonsterThreat::OnTargetDetectionChanged(game::GameCharacter& target) {
    // Tests the present target anew: nothing changes if it can still be targeted, but a merely
    // partial path gets it ignored and dropped.
    if (!_gameCharacter->CurrentAction()) Aggro(target);
}

void MonsterThreat::OnStateChanged() {
    if (_gameCharacter->State() == GameCharacterState::Spawning) SetEnabled(true);
}

void MonsterThreat::OnPauseChanged() {
    if (!_game->IsPaused()) return;
    ClearThreat();
    _gameCharacterFX->SetThreatState(ThreatState::Safe);
    _gameCharacter->Stop(false);
}

}  // namespace game
