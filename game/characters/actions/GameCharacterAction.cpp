/*
 * Drives an action through its steps: aiming, approaching and turning, executing, recovering. Aim
 * and Execute store a target and set the step; OnAfterFrame then does the work of the current step
 * until it leads to the next one. Each change goes through SetStep, whose handler informs the
 * source, starts the cooldown and lets subclasses begin or end their own work. The target is a
 * character to follow or a fixed point, and FreezeAim turns the first into the second.
 */
#include "game/characters/actions/GameCharacterAction.h"

#include <stdexcept>

#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/Layer.h"
#include "game/run/map/Map.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;

namespace {

/// Only the player's character tests its aim every frame.
constexpr float RetestInterval = 0.1f;
/// A monster comes this much nearer than it must, so that a shot in a direction does not end at the target's feet.
constexpr float DirectionReachMargin = 2;
// Below this distance the angle to the target means nothing, so Approach does not ask for it.
constexpr float NoDistance = 0.0001f;
constexpr float LineOfSightRadius = 0.1f;
constexpr float MaxPredictionAngle = 20;
// Includes the last draw, which is moved to a free place if the earlier ones fail.
constexpr int AimDraws = 10;
constexpr float AimClearance = 0.2f;
constexpr float AimSampleDistance = 10;

bool Has(ActionMovementConstraint constraint, ActionMovementConstraint bit) {
    // All is 3 and so contains both Position (1) and Rotation (2).
    return (static_cast<int>(constraint) & static_cast<int>(bit)) != 0;
}

}  // namespace

void GameCharacterAction::SetSource(GameCharacter& source) {
    // Setting the same source again must not start the cooldown a second time.
    if (_source == &source) return;
    _source = source;
    _sourceAnimation = CharacterAnimation::From(&source);
    _sourceFX = GameCharacterFX::From(&source);
    if (SetCooldownAtStart()) StartCooldown();
}

void GameCharacterAction::OnDisable() {
    // An end infinitely long ago leaves no cooldown when the action is enabled again.
    _latestExecutionEndTime = -Infinity;
}

void GameCharacterAction::StartCooldown() {
    // The reduction is taken off by dating the end back. With a duration of 10 and a reduction of
    // 0.3 the end lies 3 seconds in the past, so 7 are left.
    _latestExecutionEndTime = Time::Now() - CooldownDuration() * _source->Stats().ActualCooldownReduction();
}

float GameCharacterAction::CooldownTimeLeft() const {
    const float timeLeft = CooldownDuration() - Time::Now() + _latestExecutionEndTime;
    // Ready is NaN and not 0. Comparisons with NaN are false, so callers have to test for it.
    return timeLeft > 0 ? timeLeft : NaN;
}

void GameCharacterAction::SetTargetCharacter(GameCharacter* target) {
    _targetCharacter = target;
}

Vec3 GameCharacterAction::TargetPosition() const {
    // The position is stored at each read, so the last known point remains once the character is
    // gone.
    if (_targetCharacter) _targetPosition = _targetCharacter->PositionCenter();
    return _targetPosition;
}

float GameCharacterAction::ActualMinRange() const {
    // A negative minimum and an action on oneself both mean that no distance has to be kept.
    if (MinRange() < 0 || AimMode() == ActionAimMode::Self) return 0;
    return MinRange() + (_source ? _source->Stats().Radius : 0);
}

float GameCharacterAction::ActualMaxRange() const {
    return MaxRange() + (_source ? _source->Stats().Radius : 0);
}

bool GameCharacterAction::ConstraintPosition() const {
    return Has(MovementConstraint(), ActionMovementConstraint::Position);
}

bool GameCharacterAction::ConstraintRotation() const {
    return Has(MovementConstraint(), ActionMovementConstraint::Rotation);
}

bool GameCharacterAction::IsLineOfSightBlockedByObstacle() const {
    const auto isBlockedBy = [this](LayerMask obstacles) {
        return _source->IsLineOfSightBlockedByObstacle(TargetPosition(), obstacles, LineOfSightRadius);
    };
    switch (LineOfSightConstraint()) {
        case ActionLineOfSightConstraint::None: return false;
        case ActionLineOfSightConstraint::HighObstacles: return isBlockedBy(Layer::MaskObstaclePhysicHigh());
        case ActionLineOfSightConstraint::LowHighObstacles: return isBlockedBy(Layer::MaskObstaclePhysicLowHigh());
    }
    // Reached only by a value outside the enum; each named constraint returns above.
    throw std::out_of_range("LineOfSightConstraint");
}

bool GameCharacterAction::Aim(Vec3 targetPosition, bool) {
    SetStep(ActionStep::Aiming);
    GameCharacter& source = *_source;
    // An aim beyond reach is pulled back along its own line to the full range.
    if (source.DistanceTo(targetPosition) > ActualMaxRange()) targetPosition = AtFullRange(targetPosition);
    _targetPosition = AimMode() == ActionAimMode::Position ? EvaluateTargetPosition(targetPosition) : targetPosition;
    // A moving source is not turned, so aiming does not disturb its walk.
    if (!source.IsMoving()) source.LookAt(_targetPosition, false);
    return source.CanExecuteAction(*this, TargetPosition());
}

Vec3 GameCharacterAction::AtFullRange(Vec3 toward) const {
    const Vec3 center = _source->PositionCenter();
    return center + Normalized(toward - center) * ActualMaxRange();
}

GameCharacterAction& GameCharacterAction::Execute(GameCharacter& target) {
    _targetCharacter = target;
    SetStep(ActionStep::PreExecuting);
    return *this;
}

GameCharacterAction& GameCharacterAction::Execute(Vec3 position) {
    // Must be cleared, or TargetPosition would overwrite the given point with the old character's
    // position.
    _targetCharacter = nullptr;
    _targetPosition = EvaluateTargetPosition(position);
    SetStep(ActionStep::PreExecuting);
    return *this;
}

void GameCharacterAction::SetStep(ActionStep step) {
    // The new step is already stored when the handler runs, so a nested SetStep inside it works on
    // the current state. Setting the same step again does nothing, which lets Aim be called every
    // frame.
    if (step != _step) OnActionStepChanged(std::exchange(_step, step));
}

// An execution that has begun still recovers, a preparation is simply dropped, and a recovery
// under way is left to run out.
void GameCharacterAction::OnEnd() {
    if (_step == ActionStep::Executing) {
        SetStep(ActionStep::Recovering);
    } else if (_step != ActionStep::Recovering) {
        SetStep(ActionStep::None);
    }
}

void GameCharacterAction::OnActionStepChanged(ActionStep previousStep) {
    if (_source) _source->RaiseActionStepChanged(*this, previousStep);
    // Every way out of Executing starts the cooldown, also one that skips Recovering.
    if (_source && previousStep == ActionStep::Executing) {
        StartCooldown();
        if (_sourceAnimation) _sourceAnimation->Stop(false);
    }
    // The step as it is now: a listener may have started the action again, with a fresh target.
    if (_step == ActionStep::Recovering) {
        _stateUpdateTimeLeft = RecoveringDuration();
    } else if (_step == ActionStep::None) {
        _targetCharacter = nullptr;
        // A timer below zero makes a monster's next execution test its aim in the first frame
        // instead of waiting.
        _stateUpdateTimeLeft = -1;
    }
}

void GameCharacterAction::OnAfterFrame() {
    switch (_step) {
        case ActionStep::None: return;
        case ActionStep::Aiming: return UpdateAimingStep();
        case ActionStep::PreExecuting: return UpdatePreExecutingStep();
        case ActionStep::Executing: return UpdateExecutingStep();
        case ActionStep::Recovering: return UpdateRecoveringStep();
    }
}

void GameCharacterAction::UpdateRecoveringStep() {
    // A recovery of 0 ends at the first update.
    if (!((_stateUpdateTimeLeft -= Time::Delta()) > 0)) SetStep(ActionStep::None);
}

void GameCharacterAction::UpdatePreExecutingStep() {
    const GameCharacter& source = *_source;
    if (source.Stats().IsDisabled()) return SetStep(ActionStep::None);
    // A finished cast executes without another test of range, facing or sight. It comes before the
    // timer below, so a monster's cast is not held up until its next test.
    if (RequireCast() && CurrentCastTime() >= CastTime()) return BeginExecuting();

    if (!GameCharacter::IsPlayer(&source)) {
        if ((_stateUpdateTimeLeft -= Time::Delta()) > 0) return;
        // Adding instead of assigning keeps the overshoot: a timer at -0.02 becomes 0.08.
        _stateUpdateTimeLeft += RetestInterval;
    }
    if (_targetCharacter) {
        if (!AimAlwaysSeeTarget() && !source.CanSee(_targetCharacter)) return SetStep(ActionStep::None);
        // With a cast time of 3 and a duration of 1 the aim is fixed once the cast passes 2. An
        // infinite duration fixes it at the first test during the cast.
        const bool isLate = CurrentCastTime() > CastTime() - StopTargetAimingDuration();
        if (AimMode() != ActionAimMode::Self && source.IsCasting() && isLate) FreezeAim();
    }
    if (Approach()) BeginExecuting();
}

// Returns true once range, sight, facing and cast time all fit. Otherwise it gives one order, to
// walk or to turn, and is asked again at the next test.
bool GameCharacterAction::Approach() {
    GameCharacter& source = *_source;
    const float distance =
        _targetCharacter ? source.DistanceTo(*_targetCharacter) : source.DistanceTo(TargetPosition());
    float reach = ActualMaxRange();
    if (AimMode() == ActionAimMode::Direction && !GameCharacter::IsPlayer(&source)) {
        // A reach of 10 becomes 8. At a reach of 3 the margin would leave only 1, so half the
        // reach, 1.5, is used.
        reach = std::max(reach - DirectionReachMargin, reach * 0.5f);
    }
    // Once a cast at a character is under way, the target can no longer escape by walking out of
    // range, though an obstacle still counts.
    const bool inRange = distance <= reach || (AimMode() == ActionAimMode::Target && source.IsCasting());
    const bool isFacing = distance < NoDistance || source.AngleTo(TargetPosition()) <= AngularRange();
    const bool isInPlace = inRange && !IsLineOfSightBlockedByObstacle();
    if (isInPlace && isFacing && CurrentCastTime() >= CastTime()) return true;

    if (!isInPlace && !source.ForceHoldPosition && source.CanWalk()) {
        _sourceAnimation->Stop(true);
        // Kept in a variable so that it lasts to the end of the block and covers the order after
        // it.
        const auto allowance = source.AllowControl();
        source.MoveTo(TargetPosition(), true);
    } else {
        const auto allowance = source.AllowControl();
        // Also reached when only the cast time is missing, so the source keeps turning with its
        // target.
        source.LookAt(TargetPosition(), true);
    }
    return false;
}

void GameCharacterAction::BeginExecuting() {
    GameCharacter& source = *_source;
    if (AimMode() == ActionAimMode::Direction || AimMode() == ActionAimMode::Position) FreezeAim();
    // Needs the frozen aim: with a character still set, the next read of TargetPosition would
    // replace the extended point.
    if (AimMode() == ActionAimMode::Direction) _targetPosition = AtFullRange(_targetPosition);
    if (ConstraintPosition()) source.Stop(false);
    // Without a cast the character stays the target, and the execution can go on following it.
    if (AimMode() == ActionAimMode::Target && source.IsCasting() && StopTargetAimingDuration() >= 0) FreezeAim();
    {
        const auto allowance = source.AllowControl();
        _targetCharacter ? source.LookAt(_targetCharacter->GetNode(), false) : source.LookAt(TargetPosition(), true);
    }
    // Must come last, since subclasses start their work in this call and read the target as it was
    // settled above.
    SetStep(ActionStep::Executing);
}

void GameCharacterAction::FreezeAim() {
    if (!_targetCharacter) return;
    // Both ways read the character's position, so the character may only be cleared afterwards.
    _targetPosition = AimPredictPosition() ? GetPredictedPosition() : DrawPositionAround(TargetPosition());
    _targetCharacter = nullptr;
}

Vec3 GameCharacterAction::DrawPositionAround(Vec3 center) const {
    const auto draw = [&] { return center + toolkit::RandomUtils::InsideRingXZ(AimRandomRadius()); };
    if (!AimAvoidObstacles()) return draw();

    const Map& map = Map::Instance();
    // Counting from 1 gives nine tries; the tenth draw is the one after the loop.
    for (int i = 1; i < AimDraws; ++i) {
        const Vec3 point = draw();
        // A point is taken only if it is not too near the source, lies within the bounds and has
        // no obstacle around it.
        if (_source->DistanceTo(point, true) >= ActualMinRange() && map.PlondraBounds().Contains(point) &&
            !Physics::CheckSphere(point, AimClearance, Layer::MaskObstaclePhysicAll())) {
            return point;
        }
    }
    return map.SamplePosition(draw(), GameCharacterSize::Small, false, AimSampleDistance);
}

Vec3 GameCharacterAction::GetPredictedPosition() const {
    const Vec3 present = TargetPosition();
    if (!_targetCharacter) return present;
    const Vec3 predicted = _targetCharacter->GetPredictedPosition(EvaluateReachTargetTime(false));
    const Vec3 center = _source->PositionCenter();
    // A target 10 away that will have moved 3 sideways is about 17 degrees off and gets led. At 4
    // sideways it is about 22 degrees, and the shot goes to where it stands now.
    return Angle(predicted - center, present - center) > MaxPredictionAngle ? present : predicted;
}

}  // namespace game
