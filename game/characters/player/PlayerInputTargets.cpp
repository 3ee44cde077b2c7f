/*
 * Chooses whom the player attacks and keeps that choice valid. A physics search feeds the choice
 * of the best target, which a tap asks for directly and the automatic attack asks for from its
 * update. Both hand the result to `SetAttackCharacter`, which moves the event handlers, the
 * selection mark and the cursor from the old target to the new one. The handlers and
 * `OnAfterFrame` drop a target that no longer qualifies, and `OnAfterFrame` also starts an attack
 * that a tap left waiting.
 */
#include <limits>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInput.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/Layer.h"
#include "game/ui/cursors/AttackCursor.h"

namespace game {

using namespace engine;

namespace {

constexpr float SearchRadius = 18;
constexpr float ShotRadius = 0.1f;
/// An enemy below this share of its hit points that one hit kills goes before nearer ones.
constexpr float WeakenedShare = 0.8f;
/// The automatic target changes at most this often.
constexpr float SwitchInterval = 0.5f;
constexpr float MarkerLift = 0.01f;

}  // namespace

std::span<GameCharacter* const> PlayerInput::FindCharactersWithin(float radius) {
    std::array<Collider*, SearchCapacity> colliders;
    const int count = Physics::OverlapSphere(_playerCharacter->PositionCenter(), radius, Layer::MaskCharacterPhysic(),
                                             colliders, Triggers::Ignore);
    std::size_t found = 0;
    // Each collider adds at most one entry and both arrays have the same capacity, so the results
    // cannot overflow.
    for (Collider* collider : std::span(colliders).first(static_cast<std::size_t>(count))) {
        GameCharacter* character = As<CharacterMover>(collider) ? collider->GetComponent<GameCharacter>() : nullptr;
        if (character) _searchResults[found++] = character;
    }
    return std::span(_searchResults).first(found);
}

bool PlayerInput::HasClearShotAt(GameCharacter& character) const {
    return !_playerCharacter->IsLineOfSightBlockedByObstacle(character.PositionCenter(),
                                                             Layer::MaskObstaclePhysicHigh(), ShotRadius);
}

GameCharacter* PlayerInput::GetBestTargetCharacter() {
    constexpr int NoneWeakened = std::numeric_limits<int>::max();
    const GameCharacter& player = *_playerCharacter;

    // Starting from the current target makes it the answer when no candidate qualifies; it may be
    // null.
    GameCharacter* best = _attackCharacter;
    float bestDistance = Infinity;
    int bestHP = NoneWeakened;
    for (GameCharacter* candidate : FindCharactersWithin(SearchRadius)) {
        if (!candidate->IsHostileToPlayer() || !player.CanAttack(*candidate, false) || !HasClearShotAt(*candidate))
            continue;

        const float distance = player.DistanceTo(*candidate);
        const int hp = candidate->HP();
        // With an attack power of 50, an enemy in range with 45 of 60 hit points is weakened,
        // since 45 is below both 50 and 48. One with 49 of 60 is not.
        const bool isWeakened = distance < player.Stats().ActualAttackRange() &&
                                hp < player.Stats().ActualAttackPower() &&
                                static_cast<float>(hp) < WeakenedShare * static_cast<float>(candidate->Stats().MaxHP());
        // Among weakened enemies the lowest hit points win at any distance. Once one is found, the
        // branch below skips healthy enemies however near they are.
        if (isWeakened && hp < bestHP) {
            bestHP = hp;
        } else if (bestHP != NoneWeakened || distance >= bestDistance) {
            continue;
        }
        best = candidate;
        bestDistance = distance;
    }
    return best;
}

void PlayerInput::SetAttackCharacter(GameCharacter* character) {
    // By identity, so that a target that was destroyed still counts as one to drop.
    if (Ref<GameCharacter>(character) == _attackCharacter) {
        if (character) _playerCharacter->Attack(*character);
        return;
    }

    // `WatchTarget` works on `_attackCharacter`, so the old target must be released before the
    // field changes, or its handlers would stay attached.
    WatchTarget(false);
    _attackCharacter = character;
    WatchTarget(true);
    // Only losing the target stops the character; a switch to another one does not.
    if (!character) _playerCharacter->Stop(false);
    // A new target starts as not manual, so `ManualAttack` sets the flag after this call.
    _isManualAttacking = false;
    if (_attackCursor) _attackCursor->SetTarget(_attackCharacter);
}

void PlayerInput::WatchTarget(bool watch) {
    GameCharacter* target = _attackCharacter;
    if (!target) return;
    if (watch) {
        target->StateChanged.Add(this, &PlayerInput::OnTargetStateChanged);
        target->StatsChanged.Add(this, &PlayerInput::OnTargetStatsChanged);
        target->DetectionChanged.Add(this, &PlayerInput::OnTargetDetectionChanged);
    } else {
        for (auto* event : {&target->StateChanged, &target->StatsChanged, &target->DetectionChanged})
            event->RemoveAll(this);
    }
    if (auto* presentation = target->GetComponentInChildren<GameCharacterFX>()) presentation->SetIsSelected(watch);
}

void PlayerInput::OnTargetStateChanged() {
    if (_attackCharacter && !_attackCharacter->IsAlive()) SetAttackCharacter(nullptr);
}

void PlayerInput::OnTargetStatsChanged() {
    if (_attackCharacter && !_playerCharacter->CanAttack(*_attackCharacter, true)) SetAttackCharacter(nullptr);
}

void PlayerInput::OnTargetDetectionChanged() {
    if (_attackCharacter && !_playerCharacter->CanSee(_attackCharacter)) SetAttackCharacter(nullptr);
}

void PlayerInput::SetManualAttacking(bool manual) {
    _isManualAttacking = manual;
    if (_attackCursor) _attackCursor->SetManual(manual);
}

void PlayerInput::ManualAttack() {
    // Set before the early return, so a tap made while moving is remembered and `OnAfterFrame` can
    // attack once the character is free.
    _attackWhenReady = true;
    if (!_playerCharacter->IsAttackReady() && IsJoystickHeld()) return;

    GameCharacter* best = GetBestTargetCharacter();
    if (!best) return;
    if (_attackCharacter != best) {
        SetAttackCharacter(best);
        // `SetAttackCharacter` attacks only when the target stays the same, so a new target needs
        // this call of its own.
        _playerCharacter->Attack(*best);
    }
    SetManualAttacking(true);
}

void PlayerInput::UpdateAutoAttack() {
    GameCharacter& player = *_playerCharacter;
    if (player.IsCasting() || player.IsInteracting) return;

    // The time is stored only on a switch: one at 10.0 blocks the search until after 10.5, but
    // without a switch the search runs on each call that gets here. The initial minus infinity
    // lets the first one through.
    if (Time::Now() - _latestAutoAttackTime > SwitchInterval) {
        GameCharacter* best = GetBestTargetCharacter();
        if (best && _attackCharacter != best && player.IsInRangeToAttack(*best)) {
            SetAttackCharacter(best);
            SetManualAttacking(false);
            _latestAutoAttackTime = Time::Now();
        }
    }
    if (!_attackCharacter || IgnoreAttackCharacter) return;

    if (AutoAttack && player.IsDetectedByEnemies()) {
        player.Attack(*_attackCharacter);
    } else {
        player.Stop(false);
        player.LookAt(_attackCharacter->PositionCenter(), true);
    }
}

void PlayerInput::OnAfterFrame() {
    // A destroyed target is not empty but reads as null, so it passes this check and is dropped
    // below.
    if (_attackCharacter.IsEmpty()) return;
    GameCharacter& player = *_playerCharacter;
    GameCharacter* target = _attackCharacter;

    if (!target || !player.CanTarget(*target)) {
        SetAttackCharacter(nullptr);
    } else if (_attackWhenReady && !player.CurrentAction() && player.CanAttack(*target)) {
        player.Attack(*target);
    } else if (_attackCursor) {
        _attackCursor->GetNode().SetPosition(target->PositionCenter() + Up * MarkerLift);
    }
}

}  // namespace game
