/*
 * Makes a monster's decisions at intervals. When one is due, OnFrame draws an action by weight
 * and, if none is running, renews the current movement's objective and walks there. The target
 * comes from MonsterThreat, whose AggroChanged event forces a new objective at once instead of at
 * the next decision. The time of the last decision and the flag for a running action set the
 * rhythm; disabling resets both, so that a reused monster starts afresh.
 */
#include "game/run/monsters/MonsterAI.h"

#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/GameCharacterAction.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/Game.h"
#include "game/run/map/Map.h"
#include "game/run/monsters/ChaseAIMovement.h"
#include "game/run/monsters/MonsterThreat.h"
#include "game/run/monsters/PatrolAIMovement.h"

namespace game {

using namespace engine;

void MonsterAI::Describe(Type<MonsterAI>& type) {
    type.Requires<game::GameCharacter>();
    type.Field("_patrolMovement", &MonsterAI::_patrolMovement);
    type.Field("_aggroMovement", &MonsterAI::_aggroMovement);
}

void MonsterAI::UseDefaultMovements() {
    _patrolMovement = std::make_unique<PatrolAIMovement>();
    _aggroMovement = std::make_unique<ChaseAIMovement>();
}

AIMovement* MonsterAI::CurrentMovement() const {
    return (_threat && _threat->AggroTarget() ? _aggroMovement : _patrolMovement).get();
}

float MonsterAI::UpdateDelay() const {
    return CurrentMovement() ? CurrentMovement()->UpdateDelay() : DefaultUpdateDelay;
}

Vec3 MonsterAI::ObjectivePosition() const {
    return CurrentMovement() ? CurrentMovement()->Objective : _gameCharacter->PositionCenter();
}

void MonsterAI::OnCreate() {
    _gameCharacter = GetComponent<game::GameCharacter>();
    // A player's character gets no brain. Returning here also keeps the destroyed component from
    // subscribing to the events below.
    if (game::GameCharacter::IsPlayer(_gameCharacter)) return DestroyNow();
    _gameCharacter->Unstucking.Add(this, &MonsterAI::OnUnstucking);
    _threat = GetComponent<MonsterThreat>();
    if (_threat) _threat->AggroChanged.Add(this, &MonsterAI::OnAggroChanged);
    _game = Game::Instance();
    _game->IsPausedChanged.Add(this, &MonsterAI::OnPauseChanged);
    _gameCharacterFX = GameCharacterFX::From(_gameCharacter);
}

void MonsterAI::OnEnable() {
    if (_patrolMovement) _patrolMovement->OnInitialize();
    if (_aggroMovement) _aggroMovement->OnInitialize();
}

void MonsterAI::OnDisable() {
    // Makes the elapsed time infinite, so the first decision after enabling does not wait.
    _lastActionTime = -Infinity;
    _executingAction = false;
}

void MonsterAI::OnAggroChanged() {
    // The target is also dropped on the way into the pool and when the scene ends: nobody walks anywhere then.
    if (!GetNode().IsActiveInHierarchy() || !_game || !Map::HasInstance()) return;
    if (AIMovement* movement = CurrentMovement()) movement->UpdateObjective(*_gameCharacter, _threat, true);
}

void MonsterAI::OnPauseChanged() {
    // The end of a pause needs no handling, since OnFrame then resumes its decisions by itself.
    if (!_game->IsPaused()) return;
    _gameCharacterFX->SetThreatState(ThreatState::Safe);
    _gameCharacter->Stop(false);
}

void MonsterAI::OnUnstucking() {
    if (AIMovement* movement = CurrentMovement()) movement->OnUnstuck(*_gameCharacter, _threat);
}

void MonsterAI::OnFrame() {
    game::GameCharacter& character = *_gameCharacter;
    if (!character.IsAlive() || _game->IsPaused() || character.IsCasting()) return;
    if (_executingAction && HasGivenUpAction()) {
        // Resetting the time as well makes a new decision due in this same frame.
        _lastActionTime = -Infinity;
        _executingAction = false;
    }
    // A running action holds off the next decision for 3 seconds instead of the movement's delay,
    // unless the check above ends it sooner.
    if (Time::Now() - _lastActionTime <= (_executingAction ? DefaultExecutingActionUpdateDelay : UpdateDelay())) return;

    game::GameCharacter* target = ActionTarget();
    if (GameCharacterActionSlot* slot = target ? ChooseAction(*target) : nullptr) {
        _executingAction = character.ExecuteAction(*slot, *target);
    }
    // The flag keeps its value when no slot was chosen, so a monster still busy with an earlier
    // action is not sent walking.
    if (!_executingAction) Move();
    _lastActionTime = Time::Now();
    if (_threat) _threat->CleanIgnoredTargets();
}

/// The chosen action is over, or has taken too long to get to executing.
bool MonsterAI::HasGivenUpAction() const {
    const GameCharacterAction* action = _gameCharacter->CurrentAction();
    if (!action) return true;
    // Patience is never shorter than the delay between decisions: 0.2 of casting and 0.1 of
    // recovery still allow 0.5 seconds at the default delay.
    const float patience = std::max(action->CastTime() + action->RecoveringDuration(), UpdateDelay());
    return action->Step() < ActionStep::Executing && Time::Now() - _lastActionTime > patience;
}

game::GameCharacter* MonsterAI::ActionTarget() const {
    // Without a threat component the monster is its own target, so its actions can still be drawn.
    // With one, an unseen target gives null and OnFrame skips the draw.
    if (!_threat) return _gameCharacter;
    return _gameCharacter->CanSee(_threat->AggroTarget()) ? _threat->AggroTarget() : nullptr;
}

GameCharacterActionSlot* MonsterAI::ChooseAction(const game::GameCharacter& target) {
    _actionBuffer.clear();
    float total = 0;
    for (GameCharacterActionSlot* slot : _gameCharacter->Stats().Actions) {
        if (!slot || !_gameCharacter->CanExecuteAction(*slot, target)) continue;
        // An infinite weight wins outright, the first such slot before others, and is thereby kept
        // out of the total that the draw depends on.
        if (slot->DecisionWeight() == Infinity) return slot;
        _actionBuffer.push_back(slot);
        total += slot->DecisionWeight();
    }
    if (_actionBuffer.empty()) return nullptr;

    const float draw = Random().Range(0.f, total);
    float sum = 0;
    for (GameCharacterActionSlot* slot : _actionBuffer) {
        // With weights 1 and 3 the total is 4: a draw of 0.5 takes the first slot, while 2.5 is
        // passed by the sum of 1 and taken at 4.
        if ((sum += slot->DecisionWeight()) >= draw) return slot;
    }
    return _actionBuffer.back();
}

void MonsterAI::Move() {
    if (AIMovement* movement = CurrentMovement()) movement->UpdateObjective(*_gameCharacter, _threat, false);
    // Without a movement the objective is the character's own position, so this order keeps it in
    // place.
    _gameCharacter->MoveTo(ObjectivePosition(), true);
}

}  // namespace game
