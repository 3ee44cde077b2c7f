#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/navigation/NavPath.h"
#include "game/characters/CharacterEnums.h"
#include "game/characters/actions/ActionEnums.h"
#include "game/characters/hits/HitInfo.h"
#include "game/characters/hits/HitResult.h"
#include "game/characters/stats/GameCharacterStats.h"
#include "toolkit/pool/PoolItem.h"

namespace engine {
class CapsuleCollider;
class CharacterMover;
class NavObstacle;
struct LayerMask;
}  // namespace engine

namespace game {

class AttackAction;
class Effect;
class GameCharacterAction;
class GameCharacterActionSlot;
class MapOffMeshLink;

/// Every fighter of a run: the player, its allies and the monsters.
///
/// It is pooled: each enable starts a new life in `Spawning`, which ends in the first frame with a room loaded. It
/// stands at height 0 under the run's character container, and keeps its facing apart from its node's rotation.
/// After its death its presentation returns it to the pool.
class GameCharacter : public toolkit::PoolItem {
public:
    class EffectStack;

    /// Batches the stats notifications of a block into one: `const auto scope = character.StatsChanger();`.
    /// Only the outermost scope counts.
    class [[nodiscard]] StatsChangerObject {
    public:
        explicit StatsChangerObject(GameCharacter& character);
        StatsChangerObject(StatsChangerObject&& other) noexcept;
        /// Runs the handlers. What they throw is passed on, or logged when an exception is already on its way.
        ~StatsChangerObject() noexcept(false);

        /// The scope ends in a notification only if something inside it asked for one.
        StatsChangerObject Optional() &&;

    private:
        engine::Ref<GameCharacter> _character;
        int _exceptionsAtStart;
    };

    /// While it lasts, scripted orders move and turn even a disabled or controlled character.
    class [[nodiscard]] AllowControlObject {
    public:
        explicit AllowControlObject(GameCharacter& character);
        AllowControlObject(AllowControlObject&& other) noexcept;
        ~AllowControlObject();

        /// The allowance also ends at the next change of state.
        AllowControlObject Once() &&;

    private:
        engine::Ref<GameCharacter> _gameCharacter;
    };

    static constexpr float InvariantRadius = 0.3f;
    static constexpr float FatigueThreshold = 0.001f;
    static constexpr float FatigueRecoveryAcceleration = 0.2f;
    static constexpr float SightRangeMin = 2;
    static constexpr float SightRangeMax = 20;
    static constexpr float StealthBreakDuration = 2;
    static constexpr float CloakRangeBonus = 3;
    static constexpr float EffectUpdateInterval = 0.1f;
    static constexpr float DetectionUpdateInterval = 0.2f;
    /// A hit by the player this near to a monster's end makes the player its killer.
    static constexpr float LastHitTimeSpan = 0.25f;
    static constexpr float ImpulseLoss = 1;
    static constexpr float PositionSampleDistance = 0.25f;
    static constexpr const char* InvariantColliderName = "InvariantCollider";
    static constexpr const char* SightCollidersName = "SightColliders";
    static constexpr const char* SightTag = "FX/BrushSight";

    static void Describe(engine::Type<GameCharacter>& type);
    void Validate(engine::Reader& reader) const override;

    // Life cycle and sides.

    /// Answers for templates too.
    GameCharacterStats& Stats() const;
    const std::string& Name() const { return _name; }
    const std::string& ToString() const { return GetNode().Name(); }
    GameCharacterState State() const { return _state; }
    void SetState(GameCharacterState state);
    bool IsAlive() const;
    bool ShouldBeDead() const { return _hp == 0 && !Stats().IsImmortal(); }
    bool IsControllable() const;
    float SpawnTime() const { return _spawnTime; }
    /// Removes the character at once, with no `PreKilled` or `PostKilled`.
    void ForceUnspawn();

    static bool IsPlayer(const GameCharacter* character);
    bool IsHostileToPlayer() const { return Stats().Team == GameCharacterTeam::Enemy; }
    bool IsEnemyOf(const GameCharacter& other) const { return IsHostileToPlayer() != other.IsHostileToPlayer(); }
    bool IsAllyOf(const GameCharacter& other, bool includeSelf) const;

    AllowControlObject AllowControl() { return AllowControlObject(*this); }
    StatsChangerObject StatsChanger() { return StatsChangerObject(*this); }
    /// Brings all that follows from the stats up to date, raises `StatsChanged` and, unless `endingExecution`, checks
    /// for death. Inside a scope it only asks for that to happen at the scope's end.
    void RaiseStatsChanged(bool endingExecution = false);

    // Hit points, barrier and stamina.

    int HP() const { return _hp; }
    void SetHP(int hp);
    int BP() const { return _bp; }
    void SetBP(int bp);
    float SP() const { return _sp; }
    /// Not clamped. It starts and ends fatigue; the player's stamina rises in whole points.
    void SetSP(float sp);
    void RestoreSP() { SetSP(Stats().ActualMaxSP()); }
    bool IsFatigued() const { return _isFatigued; }
    void SetStaminaRegenDelayTriggerTime();

    // Hits.

    /// Resolves dodge, block, critical, variance, resistance, barrier, hit points and stamina.
    HitResult ApplyHit(HitInfo hitInfo, engine::Vec3 damagePosition, GameCharacter* source);
    /// A hit from the source's position whose critical value lands whenever a critical is allowed.
    HitResult ApplyHit(int hitValue, int criticalHitValue, HitElement hitElement, float forceRate,
                       GameCharacter* source, bool displayHit);
    /// A hit with the effects that travel with it, before and after. The source may be any object.
    static void ApplyHit(const HitInfo& hitInfo, GameCharacter& target, engine::Object* source,
                         std::span<const EffectInfo> attackEffects, engine::Vec3 damagePosition,
                         engine::Vec3 forcePositionDirectionVector);
    void RaisePostHit(const HitResult& hitResult, engine::Vec3 damagePosition, GameCharacter* source);

    // Effects and passives.

    /// False when the effect refused. It works in every state: the caller checks that the character is alive.
    bool AddEffect(const EffectInfo& effectInfo, engine::Object* source, int damage = 0,
                   engine::Vec3 forcePositionOrigin = {}, engine::Vec3 forcePositionDirectionVector = {});
    bool AddEffect(Effect& effect, engine::Object* source, float intensity = -1, float duration = -1, int damage = 0,
                   engine::Vec3 forcePositionOrigin = {}, engine::Vec3 forcePositionDirectionVector = {});
    /// See "EffectStack.h". Do not keep the pointer.
    EffectStack* GetEffectStack(const Effect& effect) const;
    bool HasEffect(const Effect& effect) const { return GetEffectStack(effect) != nullptr; }
    /// -1 without a stack.
    float GetEffectTimeLeft(const Effect& effect) const;
    /// The tags of the effects, of the executing action, and of fatigue.
    std::uint32_t GetEffectTagMask() const;
    /// Removes the applications that one source made. This and the next refuse a character that is not alive.
    bool RemoveEffect(const Effect& effect, const engine::Object* source);
    bool RemoveAllStackEffect(const Effect& effect);
    /// Removes every stack that shares a tag with the mask.
    void RemoveAllStackEffect(std::uint32_t mask);
    /// Removes every stack and resets the sheet's modifiers. With `characterUnspawn`, the visuals stay behind.
    void ClearEffects(bool characterUnspawn);
    /// Only while `Spawning`.
    void ApplyPassiveEffects();
    /// 0 when the character lacks the passive.
    int GetPassiveLevel(const Passive& passive) const;
    void SetPassiveLevel(Passive& passive, int level);

    // Place and facing. Distances are on the ground plane and, unless `ignoreRadius`, between the bodies' edges.

    engine::Vec3 PositionCenter() const { return GetNode().LocalPosition(); }
    void SetPositionCenter(engine::Vec3 position) { GetNode().SetLocalPosition(position); }
    engine::Vec3 PositionFront() const { return PositionCenter() + Direction() * Stats().Radius; }
    engine::Quat Rotation() const { return _rotation; }
    void SetRotation(engine::Quat rotation) { _rotation = rotation; }
    engine::Vec3 Direction() const { return _rotation * engine::Forward; }
    void SetDirection(engine::Vec3 direction);
    /// What the character walks to or looks at; its own position when idle.
    engine::Vec3 TargetPosition() const;
    bool IsWithinPlondraBounds() const;
    bool IsFacing(const GameCharacter& other) const { return AngleTo(other) < Stats().AttackAngularRange; }
    float AngleTo(const GameCharacter& character) const { return AngleTo(character.PositionCenter()); }
    float AngleTo(engine::Vec3 position) const;
    float DistanceTo(const GameCharacter& otherCharacter, bool ignoreRadius = false) const;
    float DistanceTo(const engine::Node& position, bool ignoreRadius = false) const;
    float DistanceTo(engine::Vec3 position, bool ignoreRadius = false) const;
    float SqrDistanceTo(const GameCharacter& otherCharacter) const;
    float SqrDistanceTo(engine::Vec3 position) const;
    GameCharacterCollision Collision() const;
    void SetCollision(GameCharacterCollision collision);

    // Movement.

    /// A character that cannot walk turns toward the target instead; false when it cannot turn either.
    bool MoveTo(engine::Vec3 position, bool usesPathfinding);
    /// The target node is itself moved into the room.
    bool MoveTo(engine::Node& target, bool usesPathfinding);
    bool LookAt(engine::Vec3 targetPosition, bool autoStop);
    bool LookAt(engine::Node& target, bool autoStop);
    void Stop(bool interruptAction);
    /// Places the character on the navigation mesh near the point, and drops this frame's motion.
    void WarpTo(engine::Vec3 targetPosition, engine::Quat targetRotation);
    /// Adds to this frame's motion.
    void Move(engine::Vec3 motion);
    /// A decaying push that would carry the character this far.
    void AddImpulse(engine::Vec3 motion);

    bool HoldPosition() const { return _holdPositionInternal || _holdPositionDepenetrating || ForceHoldPosition; }
    bool IsMoving() const { return _isUpdatingMove && !HoldPosition(); }
    bool IsTurning() const { return _isUpdatingMove && _isTurningInternal; }
    bool CanWalk() const;
    bool CanLookAt() const;
    /// The smoothed speed over the ground.
    float Speed() const { return _speed; }
    engine::Vec3 GetPredictedPosition(float time) const;

    // Paths.

    bool UsesPathfinding() const { return _usesPathfindingInternal; }
    void SetUsesPathfinding(bool usesPathfinding);
    /// Called by the map, for each character that asked.
    void EvaluatePathfinding(bool detectedEnemiesCarved);
    engine::Vec3 NextMoveCorner() const;
    float PathLength() const;
    engine::NavPathStatus PathStatus() const { return _navMeshPath.Status(); }
    int PathCornerCount() const;
    /// While true, the character passes through other characters.
    bool IsUnstucking() const { return _isUnstucking; }
    /// Whether it cuts a hole in the navigation mesh, as a rooted character does.
    bool Carving() const;
    void SetCarving(bool carving);
    /// The first character at least as large that this one overlaps.
    GameCharacter* GetPenetratedCharacter() const;
    GameCharacter* GetPenetratedCharacter(std::span<const engine::Ref<GameCharacter>> characters) const;

    // Sight and stealth.

    /// A sight trigger tells its owner's side by its vertical scale, and its kind by its height.
    static bool IsEnemySightCollider(const engine::Collider& trigger);
    static bool IsCloakedSightCollider(const engine::CapsuleCollider& trigger);

    bool IsSeenByEnemies() const { return _isSeenByEnemies; }
    bool IsDetectedByEnemies() const { return _isSeenByEnemies || _stealthBrokenTimeLeft > 0; }
    bool IsHiddenByHighObstacles() const { return Stats().Rank == GameCharacterRank::Normal; }
    bool IsSeenByPlayer() const;
    bool CanSee(const GameCharacter* character) const;
    bool IsInRangeToSee(const GameCharacter& character) const;
    bool IsLineOfSightBlockedByObstacle(engine::Vec3 position, engine::LayerMask layerMask, float radius) const;
    void BreakStealth();
    void BecomesInvisible();

    // Actions.

    GameCharacterAction* CurrentAction() const { return _currentAction; }
    /// Ends the old action from outside.
    void SetCurrentAction(GameCharacterAction* action);
    GameCharacter* AttackCharacter() const;
    bool IsAiming() const { return CurrentStep() == ActionStep::Aiming; }
    bool IsPreExecutingAction() const { return CurrentStep() == ActionStep::PreExecuting; }
    bool IsExecutingAction() const { return CurrentStep() == ActionStep::Executing; }
    bool IsExecutingOrRecoveringAction() const { return CurrentStep() >= ActionStep::Executing; }
    bool IsCasting() const { return _isCasting; }
    /// Infinity while an action executes.
    float LatestActionExecutionEndTime() const { return _latestActionExecutionEndTime; }
    bool IsAttackReady() const;
    bool CanUseAction() const { return IsControllable() && !Stats().IsSilenced(); }

    /// These four also answer true when the running action refused to be replaced and nothing started.
    bool ExecuteAction(GameCharacterActionSlot& actionSlot, GameCharacter& character);
    bool ExecuteAction(GameCharacterActionSlot& actionSlot, engine::Vec3 position);
    bool Attack(GameCharacter& character);
    bool AimAbility(GameCharacterActionSlot& actionSlot, engine::Vec3 position, bool cancelling);

    bool StopAiming();
    bool TryReplaceCurrentAction(GameCharacterActionSlot& actionSlot);
    bool InterruptAction(bool force);
    /// Ends the executing action if it allows that.
    bool SelfInterruptAction();
    void DecreaseCooldown(float duration);
    /// Called by the character's actions on every step change.
    void RaiseActionStepChanged(GameCharacterAction& action, ActionStep previousStep);

    bool CanExecuteAction(GameCharacterActionSlot& actionSlot, engine::Vec3 targetPosition) const;
    bool CanExecuteAction(GameCharacterActionSlot& actionSlot, const GameCharacter& target) const;
    bool CanExecuteActionOn(const GameCharacter& character) const;
    bool CanTarget(const GameCharacter& character, bool ignoreControlled = false) const;
    bool CanAttack(const GameCharacter& character, bool ignoreControlled = false) const;
    bool IsInRangeToAttack(const GameCharacter& otherCharacter) const;

    /// The weapon attack. One that is not a direct child is copied under the character when it starts.
    engine::Ref<game::AttackAction> AttackAction;
    /// The share of its hit points that the character has at its next spawn.
    float NextSpawnHealthPercent = 1;
    /// Turn, but do not walk.
    bool ForceHoldPosition = false;
    bool IsInteracting = false;
    /// Move at walking pace.
    bool IsWalking = false;
    /// The link whose trigger the character is in.
    engine::Ref<MapOffMeshLink> OffMeshLink;
    /// Lowers what slow ground costs in this character's paths.
    float AmphibianIntensity = 0;

    /// A dying character has gone back to the pool.
    engine::Event<GameCharacter&> Unspawned;
    engine::Event<GameCharacter&> Unregistered;
    engine::Event<GameCharacter&> DetectionChanged;
    engine::Event<GameCharacter&, bool /*detectedEnemiesCarved*/> PathChanged;
    engine::Event<GameCharacter&> StateChanged;
    /// Handlers run before the death check, so they can still save the character.
    engine::Event<GameCharacter&> StatsChanged;
    /// Handlers may change the hit, except for its element. The position is where the damage came from.
    engine::Event<GameCharacter&, HitInfo&, engine::Vec3, GameCharacter* /*source*/> PreHit;
    engine::Event<GameCharacter&, const HitResult&, engine::Vec3, GameCharacter* /*source*/> PostHit;
    engine::Event<GameCharacter&, engine::Vec3, GameCharacter* /*killer*/, bool& /*cancel*/> PreKilled;
    engine::Event<GameCharacter&, engine::Vec3, GameCharacter* /*killer*/> PostKilled;
    engine::Event<GameCharacter&, engine::Vec3, GameCharacter* /*source*/> EffectResisted;
    engine::Event<GameCharacter&, GameCharacterAction&, ActionStep /*previousStep*/> ActionStepChanged;
    engine::Event<GameCharacter&> Unstucking;

private:
    enum class Allowance { None, Allowed, UntilStateChange };
    enum class Batch { None, Pending, Quiet };
    /// The opposing sight triggers of one kind that touch the character.
    struct Watchers {
        int Count = 0;
        /// Listed only for a character that obstacles can hide.
        std::vector<engine::Ref<engine::Node>> Nodes;
    };
    struct HitPass;

    static constexpr int MaxPathCorners = 16;

    // GameCharacter.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void BindActions();
    void CreateHelpers();
    void ResetForSpawn();
    void UpdateSpawningState();
    void Unregister();

    // GameCharacterDeath.cpp
    void CheckDeath();
    void CreditPlayer();
    void UpdatePreDeath();
    void UpdateDyingState();
    void RaisePostKilled(engine::Vec3 damagePosition, GameCharacter* killer);

    // GameCharacterHits.cpp
    HitPass RollHit(const HitInfo& hitInfo, HitElement element, engine::Vec3 damagePosition, bool unseen);
    bool RollDodge(float accuracy, bool unseen);
    bool Blocks(engine::Vec3 damagePosition) const;
    void NoteDamagingHit(engine::Vec3 damagePosition, GameCharacter* source);
    /// Nothing when the hit broke the barrier with damage to spare; `ratio` is then the share that is left.
    std::optional<HitBarrier> TakeDamage(int damage, bool dodged, float& ratio);
    bool ApplyStaminaDamage(float forceRate, const HitPass& pass);

    // GameCharacterEffects.cpp
    void UpdateEffects();
    template <class Action>
    void ForEachStack(bool backward, Action&& action);

    // GameCharacterMovement.cpp
    /// The answer to a look order that needs no turning, or cannot be obeyed.
    std::optional<bool> PrepareToLook(engine::Vec3 position, bool autoStop);
    void UpdateMove();
    void EndMove();
    float MoveOneStep(engine::Vec3 target, float stepRatio);
    void UpdateMovingState();
    void UpdatePosition();
    void PushAlliesAside(engine::Vec3 move);

    // GameCharacterPaths.cpp
    void UpdatePathfinding();
    void SetStraightPath(engine::Vec3 destination);
    void FindPathNear(engine::Vec3 target);
    bool UpdateDepenetration();
    void UpdateStuck();
    void SetIsUnstucking(bool isUnstucking);

    // GameCharacterSight.cpp
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void CreateTriggers();
    Watchers* WatchersFor(engine::Collider& trigger);
    Watchers& RelevantWatchers();
    void UpdateSightColliderRadiuses();
    void SetSightInReach(bool inReach);
    void UpdateDetection();
    void RefreshDetection();
    void UpdateStealthBreak();

    // GameCharacterActions.cpp
    ActionStep CurrentStep() const;
    template <class Target>
    bool ExecuteOn(GameCharacterActionSlot& actionSlot, Target& target);
    void UpdateCasting();

    // GameCharacterResources.cpp
    void StartFatigue();
    void EndFatigue();
    void UpdateStamina();
    void UpdateBarrier();

    mutable engine::Ref<GameCharacterStats> _stats;
    std::string _name;
    GameCharacterState _state = GameCharacterState::Spawning;
    GameCharacterState _previousState = GameCharacterState::Spawning;
    Allowance _controlAllowed = Allowance::None;
    Batch _changingStats = Batch::None;
    float _spawnTime = -engine::Infinity;

    int _hp = 0;
    int _bp = 0;
    float _sp = 0;
    bool _isFatigued = false;
    float _barrierRegenUpdateTimeLeft = -engine::Infinity;
    float _latestStaminaRegenDelayTriggerTime = -engine::Infinity;
    float _staminaRecoveringSpeed = 0;
    /// The bundle that fatigue has on the sheet, if any.
    const StatsModifiers* _fatigueStatsModifiers = nullptr;

    bool _isDeathPending = false;
    /// Not-a-number while it is not running.
    float _preDeathTimeLeft = engine::NaN;
    float _latestHitTime = -engine::Infinity;
    float _latestHitTimeByPlayer = -engine::Infinity;
    engine::Vec3 _latestHitDamagePosition;
    engine::Vec3 _latestHitDamagePositionByPlayer;
    engine::Ref<GameCharacter> _latestHitDamageSource;
    std::vector<float> _dodgedHitTimes;

    std::vector<EffectStack*> _effectStacks;
    float _effectUpdateTimeLeft = engine::Infinity;
    mutable std::optional<std::uint32_t> _effectTagMask;

    engine::Ref<GameCharacterAction> _currentAction;
    float _latestActionExecutionEndTime = -engine::Infinity;
    bool _isCasting = false;

    engine::Ref<engine::CharacterMover> _characterController;
    engine::Ref<engine::Node> _target;
    /// Stands in as the target when that is a point.
    engine::Ref<engine::Node> _targetInternal;
    engine::Quat _rotation;
    engine::Vec3 _motion;
    engine::Vec3 _impulseSpeed;
    float _speed = 0;
    float _smoothSpeedVelocity = 0;
    bool _isUpdatingMove = false;
    bool _holdPositionInternal = false;
    bool _isTurningInternal = false;
    bool _autoStop = false;
    bool _warped = false;

    bool _usesPathfindingInternal = false;
    float _pathfindingUpdateTimeLeft = -engine::Infinity;
    engine::Ref<engine::NavObstacle> _navMeshObstacle;
    engine::NavPath _navMeshPath;
    std::array<engine::Vec3, MaxPathCorners> _navMeshPathCorner;
    int _navMeshPathCornerCount = 0;
    /// May run past the count.
    int _navMeshPathCornerIndex = 1;
    /// Stands in for a target that is off the navigation mesh.
    std::optional<engine::Vec3> _closestDestinationTarget;

    bool _isUnstucking = false;
    engine::Vec3 _stuckPosition;
    engine::Quat _stuckRotation;
    float _stuckTime = 0;
    bool _isDepenetrating = false;
    bool _holdPositionDepenetrating = false;
    float _latestDepenetrationTime = 0;

    /// The same size and layer on every character, whatever it passes through.
    engine::Ref<engine::CapsuleCollider> _invariantCollider;
    engine::Ref<engine::CapsuleCollider> _sightCollider;
    engine::Ref<engine::CapsuleCollider> _cloakedSightCollider;
    Watchers _sightDetection;
    Watchers _cloakedSightDetection;
    float _perceptionOld = -1;
    bool _isSeenByEnemies = false;
    bool _isSeenByEnemiesOld = false;
    float _stealthBrokenTimeLeft = -engine::Infinity;
    float _detectionUpdateTimeLeft = engine::Infinity;
};

}  // namespace game
