/*
 * Runs a character's life from spawn through death to reuse: `OnEnable` resets it to `Spawning`,
 * `OnFrame` finishes the spawn once the map is ready and then steps the current state, and
 * `Unregister` and `OnDisable` take it out of the game. Changes to stats meet in
 * `RaiseStatsChanged`, which brings limits, movement, collision and sight into line before it
 * tells listeners. `StatsChanger` scopes gather several changes into one such pass, and
 * `AllowControlObject` lends control that the character's condition would deny.
 */
#include "game/characters/GameCharacter.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "game/characters/EffectStack.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/player/PlayerInput.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/Game.h"
#include "game/run/chapters/GameStage.h"
#include "game/run/map/Map.h"

namespace game {

using namespace engine;

namespace {

/// The action itself when it already belongs to the owner; otherwise a copy under the owner.
template <class Action>
Action& Adopt(Action& action, Node& owner) {
    // A direct child counts as owned; a node nested deeper is copied like a foreign one.
    const Node& node = action.GetNode();
    return &node == &owner || node.Parent() == &owner ? action : Instantiate(action, {.Parent = &owner});
}

GameCharacterCollision CollisionOf(const GameCharacterStats& stats) {
    // A flying character that also passes characters gives 1 | 2 = 3, and ~3 is
    // `PassCharacterPitObstacle`. Combinations without an enumerator, such as ~5, can come out
    // too.
    return static_cast<GameCharacterCollision>(
        ~((stats.IsPassingCharacter() ? 1 : 0) | (stats.IsFlying() ? 2 : 0) | (stats.IsPassingLowObstacle() ? 4 : 0)));
}

}  // namespace

GameCharacter::StatsChangerObject::StatsChangerObject(GameCharacter& character)
    : _exceptionsAtStart(std::uncaught_exceptions()) {
    // Inside an open scope a new one stays empty, so the outermost alone raises the change. That
    // one starts as `Pending`, which means it raises even if nobody asked.
    if (character._changingStats != Batch::None) return;
    character._changingStats = Batch::Pending;
    _character = character;
}

GameCharacter::StatsChangerObject::StatsChangerObject(StatsChangerObject&& other) noexcept
    : _character(std::exchange(other._character, nullptr)), _exceptionsAtStart(other._exceptionsAtStart) {}

GameCharacter::StatsChangerObject::~StatsChangerObject() noexcept(false) {
    // Back to `None` before raising, or `RaiseStatsChanged` would take the batch for open and just
    // mark it.
    if (!_character || std::exchange(_character->_changingStats, Batch::None) != Batch::Pending) return;
    // More exceptions than at the start mean that this scope is being unwound; another one
    // escaping from here would end the program, hence `Guard`.
    if (std::uncaught_exceptions() > _exceptionsAtStart) {
        _character->Guard("StatsChanged", [this] { _character->RaiseStatsChanged(); });
    } else {
        _character->RaiseStatsChanged();
    }
}

GameCharacter::StatsChangerObject GameCharacter::StatsChangerObject::Optional() && {
    // From `Quiet`, the scope raises at its end if `RaiseStatsChanged` was called within it and so
    // set `Pending`; otherwise it ends in silence.
    if (_character) _character->_changingStats = Batch::Quiet;
    return std::move(*this);
}

GameCharacter::AllowControlObject::AllowControlObject(GameCharacter& character) : _gameCharacter(character) {
    character._controlAllowed = Allowance::Allowed;
}

GameCharacter::AllowControlObject::AllowControlObject(AllowControlObject&& other) noexcept
    : _gameCharacter(std::exchange(other._gameCharacter, nullptr)) {}

GameCharacter::AllowControlObject::~AllowControlObject() {
    if (_gameCharacter) _gameCharacter->_controlAllowed = Allowance::None;
}

GameCharacter::AllowControlObject GameCharacter::AllowControlObject::Once() && {
    // The allowance now also ends at the next change of state, in `SetState`, even if the scope
    // lives on.
    if (_gameCharacter) _gameCharacter->_controlAllowed = Allowance::UntilStateChange;
    return std::move(*this);
}

void GameCharacter::Describe(Type<GameCharacter>& type) {
    type.Requires<GameCharacterStats>();
    type.Requires<CharacterMover>();
    type.Field("AttackAction", &GameCharacter::AttackAction);
    type.Field("NextSpawnHealthPercent", &GameCharacter::NextSpawnHealthPercent).AtLeast(0);
}

/// What a template gets wrong here, the game would put up with in silence.
void GameCharacter::Validate(Reader& reader) const {
    if (GetNode().LocalScale() != Vec3(1)) {
        reader.Error("the root is put back to scale 1 at every spawn: scale \"Model\" instead");
    }
    if (!GetComponentInChildren<GameCharacterFX>(Search::All)) {
        reader.Error("without a GameCharacterFX below the root, a body never goes back to the pool: keep \"Model\"");
    }
    const auto* stats = GetComponent<GameCharacterStats>();
    // Takes the place of the list when the stats component is missing, so the checks below need no
    // null case.
    static const std::vector<Ref<GameCharacterActionSlot>> None;
    const std::vector<Ref<GameCharacterActionSlot>>& actions = stats ? stats->Actions : None;
    if (std::ranges::any_of(actions, [](const auto& slot) { return !slot; })) {
        reader.Error("GameCharacterStats.Actions has an empty entry: remove it");
    }
    const GameCharacterActionSlot* weapon = AttackAction ? AttackAction.Get() : nullptr;
    if (weapon && std::ranges::any_of(actions, [&](const auto& slot) { return slot && slot.Get() == weapon; })) {
        reader.Error("the weapon is added to the actions by itself: take it out of GameCharacterStats.Actions");
    }
    if (const auto* mover = GetComponent<CharacterMover>();
        mover && mover->Radius() > GameCharacterStats::LargeAgentRadius) {
        reader.Error("no navigation mesh leaves room for a mover wider than 0.6: keep CharacterMover.radius to 0.6");
    }
}

GameCharacterStats& GameCharacter::Stats() const {
    // Looked up on first use, so it also works before `OnCreate`. The component must exist.
    if (!_stats) _stats = GetComponent<GameCharacterStats>();
    return *_stats;
}

void GameCharacter::SetState(GameCharacterState state) {
    if (state == _state) return;
    // Both states and the allowance are settled before the event, so a handler reads the new
    // situation.
    _previousState = std::exchange(_state, state);
    if (_controlAllowed == Allowance::UntilStateChange) _controlAllowed = Allowance::None;
    StateChanged.Raise(*this);
}

bool GameCharacter::IsAlive() const {
    return _state != GameCharacterState::Spawning && _state != GameCharacterState::Dying && !IsDestroyed();
}

bool GameCharacter::IsControllable() const {
    // A lent allowance overrides everything else, even death.
    return _controlAllowed != Allowance::None || (IsAlive() && !Stats().IsDisabled() && !Stats().IsControlled());
}

bool GameCharacter::IsPlayer(const GameCharacter* character) {
    return character && !character->IsDestroyed() && character->Stats().Team == GameCharacterTeam::Player;
}

bool GameCharacter::IsAllyOf(const GameCharacter& other, bool includeSelf) const {
    return &other == this ? includeSelf : !IsEnemyOf(other);
}

void GameCharacter::OnCreate() {
    _characterController = GetComponent<CharacterMover>();
    _characterController->SetEnabled(false);
    _name = GetNode().Name();
}

void GameCharacter::OnStart() {
    if (IsPlayer(this)) GetNode().GetOrAddComponent<PlayerInput>();
    CreateTriggers();
    BindActions();
}

// Meant to run once: a second run would append the weapon to the actions again. The weapon goes in
// after the loop, which therefore neither adopts it a second time nor activates its node.
void GameCharacter::BindActions() {
    if (AttackAction) {
        AttackAction = Adopt(*AttackAction, GetNode());
        AttackAction->SetSource(*this);
    }
    auto& actions = Stats().Actions;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) continue;
        GameCharacterActionSlot& slot = Adopt(*actions[i], GetNode());
        actions[i] = slot;
        slot.SetSource(*this);
        slot.GetNode().SetActive(true);
    }
    if (AttackAction) actions.emplace_back(*AttackAction);
}

void GameCharacter::OnEnable() {
    Game& game = Game::Instance();
    Node& node = GetNode();
    node.SetParent(&game.CharactersTransform());
    _rotation = node.Rotation();
    node.SetLocalPosition({node.LocalPosition().x, 0, node.LocalPosition().z});
    node.SetLocalScale(Vec3(1));

    CreateHelpers();
    _targetInternal->SetParent(&game.CharacterTargetsTransform());
    _navMeshObstacle->GetNode().SetParent(&game.CharacterObstaclesTransform());
    _navMeshObstacle->GetNode().SetLocalPosition(PositionCenter());

    // Done before the change of state, so handlers of `StateChanged` meet a character without
    // leftovers from its last life.
    ResetForSpawn();
    SetState(GameCharacterState::Spawning);
    SetUsesPathfinding(false);
    RestoreSP();
}

// The helpers outlive a spawn: a character that is enabled again finds them still there and goes
// on using them.
void GameCharacter::CreateHelpers() {
    if (!_targetInternal) _targetInternal = Node::Create(GetNode().Name() + "_MoveTarget");
    if (_navMeshObstacle) return;
    // Set up while inactive: every change to an enabled obstacle rebuilds navigation tiles.
    Node& node = Node::Create(GetNode().Name() + "_Obstacle");
    node.SetActive(false);
    NavObstacle& obstacle = node.AddComponent<NavObstacle>();
    obstacle.Shape = NavObstacle::ShapeType::Capsule;
    obstacle.Radius = Stats().AgentRadius();
    obstacle.Height = 2;
    obstacle.Center = Up;
    obstacle.SetEnabled(false);
    node.SetActive(true);
    _navMeshObstacle = obstacle;
}

void GameCharacter::ResetForSpawn() {
    _spawnTime = Time::Now();
    _hp = 1;
    _bp = 0;
    // Minus infinity as the last time makes the time since then infinite, so nothing counts as
    // recent.
    _latestStaminaRegenDelayTriggerTime = -Infinity;

    _isDeathPending = false;
    _preDeathTimeLeft = NaN;
    _latestHitDamageSource = nullptr;
    _latestHitDamagePosition = _latestHitDamagePositionByPlayer = {};
    _latestHitTime = _latestHitTimeByPlayer = -Infinity;

    _effectUpdateTimeLeft = EffectUpdateInterval;
    _stealthBrokenTimeLeft = -Infinity;
    _latestActionExecutionEndTime = -Infinity;

    _motion = _impulseSpeed = {};
    _holdPositionInternal = _holdPositionDepenetrating = _isDepenetrating = false;
    OffMeshLink = nullptr;
}

void GameCharacter::UpdateSpawningState() {
    // Without a current map the spawn is tried again next frame.
    if (!Map::Instance().CurrentInfo()) return;
    // Comes before `SetHP`, so that any influence of the passives on the maximum counts there.
    ApplyPassiveEffects();
    _isSeenByEnemies = _isSeenByEnemiesOld = false;
    SetSightInReach(true);

    Game& game = Game::Instance();
    GameCharacterStats& stats = Stats();
    if (!IsPlayer(this) && game.Stage()) stats.PSF = game.Stage()->PSF();
    {
        const auto scope = StatsChanger();
        // A fraction, despite its name: 0.5 of a maximum of 101 is 50.5, rounded up to 51. The
        // floor of 1 keeps a fraction of 0 from giving 0.
        SetHP(std::max(CeilToInt(NextSpawnHealthPercent * static_cast<float>(stats.ActualMaxHP())), 1));
        SetBP(stats.ActualMaxBP());
        RestoreSP();
    }
    // The value holds for one spawn; the next one is full unless it is set again.
    NextSpawnHealthPercent = 1;
    _characterController->SetEnabled(true);
    _invariantCollider->SetEnabled(true);
    // Registered before `Waiting` is announced, so handlers meet a character that the game already
    // knows.
    game.RegisterCharacter(*this);
    SetState(GameCharacterState::Waiting);
}

void GameCharacter::OnFrame() {
    UpdateMove();
    UpdatePreDeath();
    switch (_state) {
        case GameCharacterState::Spawning: UpdateSpawningState(); break;
        case GameCharacterState::Waiting: break;
        case GameCharacterState::Moving: UpdateMovingState(); break;
        case GameCharacterState::LookingAt:
            if (!_isUpdatingMove) SetState(GameCharacterState::Waiting);
            break;
        case GameCharacterState::Dying: UpdateDyingState(); break;
    }
    UpdatePosition();
    UpdateCasting();
    UpdateStealthBreak();
    UpdateEffects();
    if ((_detectionUpdateTimeLeft -= Time::Delta()) <= 0) {
        // Added to, not reset, so an overshoot shortens the next wait and the average rate holds.
        _detectionUpdateTimeLeft += DetectionUpdateInterval;
        UpdateDetection();
    }
    UpdateStamina();
    UpdateBarrier();
    UpdatePathfinding();
}

void GameCharacter::RaiseStatsChanged(bool endingExecution) {
    if (!IsEnabled()) return;
    // While a batch is open, marking it is enough; the end of the scope comes back here.
    if (_changingStats != Batch::None) {
        _changingStats = Batch::Pending;
        return;
    }
    const GameCharacterStats& stats = Stats();
    // Both values are cut to a lower maximum, but a higher one does not refill them.
    _hp = std::min(_hp, stats.ActualMaxHP());
    _bp = std::min(_bp, stats.ActualMaxBP());

    // An action still at step `None` leaves `_isUpdatingMove` as it is here, unless the character
    // is disabled and has to stop.
    if (!_currentAction || _currentAction->Step() != ActionStep::None) {
        _isUpdatingMove =
            !stats.IsDisabled() && (_state == GameCharacterState::Moving || _state == GameCharacterState::LookingAt);
    } else if (stats.IsDisabled()) {
        Stop(true);
    }
    SetCollision(CollisionOf(stats));
    SetCarving(stats.IsRooted() && !stats.IsPassingCharacter());
    UpdateSightColliderRadiuses();
    RefreshDetection();
    SetSightInReach(!stats.IsBlind() && _state != GameCharacterState::Dying);

    if (StatsChanged.HasHandlers()) {
        // Handlers may change stats again: their calls are gathered and run as one further pass
        // when the scope ends, before the death check below.
        const auto scope = StatsChanger().Optional();
        StatsChanged.Raise(*this);
    }
    if (!endingExecution) CheckDeath();
}

void GameCharacter::Unregister() {
    _isUpdatingMove = false;
    SetCurrentAction(nullptr);
    _holdPositionInternal = _holdPositionDepenetrating = false;
    _closestDestinationTarget.reset();
    _target = nullptr;
    for (Watchers* watchers : {&_sightDetection, &_cloakedSightDetection}) {
        watchers->Count = 0;
        watchers->Nodes.clear();
    }
    // In other states the helpers stay under the shared parents that `OnEnable` gave them.
    if (_state == GameCharacterState::Dying && _targetInternal && _navMeshObstacle) {
        // They travel into the pool with the character.
        _targetInternal->SetParent(&GetNode());
        _navMeshObstacle->GetNode().SetParent(&GetNode());
    }
    SetSightInReach(false);
    ClearEffects(true);
    if (_characterController) _characterController->SetEnabled(false);
    // One test stands for all three triggers, so `CreateTriggers` has to make them together.
    if (_invariantCollider) {
        _invariantCollider->SetEnabled(false);
        // The body may be in the pool before the next physics step, and those it watched would never hear of it.
        _sightCollider->EndContacts();
        _cloakedSightCollider->EndContacts();
    }
    if (Game::HasInstance()) Game::Instance().UnregisterCharacter(*this);
    Unregistered.Raise(*this);
}

void GameCharacter::OnDisable() {
    // A dying character goes on to `Unspawned`; one disabled in another state just drops its
    // action.
    if (_state == GameCharacterState::Dying) {
        StopAllRoutines();
        Unspawned.Raise(*this);
    } else {
        SetCurrentAction(nullptr);
    }
    // The obstacle's node usually lies under a shared parent, where disabling the character does
    // not reach it.
    if (_navMeshObstacle) _navMeshObstacle->SetEnabled(false);
    _usesPathfindingInternal = false;
}

// `Release` takes the stack off the list, which is what ends the loop. The helpers may lie under
// shared parents and not below the character, so they have to be destroyed by hand.
void GameCharacter::OnDestroy() {
    while (!_effectStacks.empty()) _effectStacks.back()->Release();
    if (Game::HasInstance()) Game::Instance().ForgetCharacter(*this);
    if (_targetInternal) _targetInternal->Destroy();
    if (_navMeshObstacle) _navMeshObstacle->GetNode().Destroy();
}

}  // namespace game
