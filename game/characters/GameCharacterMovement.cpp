/*
 * Turns move and look orders into motion for the frame. MoveTo and LookAt set a target, a state
 * and _isUpdatingMove; UpdateMove then turns the character and gathers its steps in _motion.
 * UpdatePosition later hands that sum, together with any impulse, to the character controller, so
 * positions measured in between are those from before the motion. EndMove clears only the update
 * flag and the substitute destination, and UpdateMovingState turns that into the Waiting state.
 * Allies met on the way are pushed through their own _motion.
 */
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/GameCharacterAction.h"
#include "game/run/Layer.h"
#include "game/run/map/Map.h"

namespace game {

using namespace engine;

namespace {

constexpr float CornerReached = 0.05f;
constexpr float FacingReached = 1;
// Squared distances: 0.01 stands for arriving within 0.1, and 0.0004 below for already standing
// within 0.02.
constexpr float SqrArrival = 0.01f;
constexpr float SqrAlreadyThere = 0.0004f;
constexpr float SpeedSmoothTime = 0.01f;

constexpr float PushCastHeight = 0.5f;
constexpr float PushCastLength = 0.1f;
constexpr float MinPush = 0.1f;
constexpr int MaxPushed = 32;

/// What a step answers when it did not end on its target. From 0 up, it is the share of the step that was left.
constexpr float StepUnderWay = -1;
// The character faces its target, or stands too close to it to need turning, and is holding its
// position.
constexpr float StepFacing = -2;

}  // namespace

// An allowance lifts stuns and control, but an order must never bring a dying character back to a living state.
bool GameCharacter::CanWalk() const {
    return IsAlive() && IsControllable() && !Stats().IsRooted() &&
           !(IsExecutingOrRecoveringAction() && _currentAction->ConstraintPosition());
}

bool GameCharacter::CanLookAt() const {
    return IsAlive() && IsControllable() && !(IsExecutingOrRecoveringAction() && _currentAction->ConstraintRotation());
}

bool GameCharacter::MoveTo(Vec3 position, bool usesPathfinding) {
    if (!_targetInternal) return false;
    // Orders by position share this one node, so a new one overwrites the point of the last.
    _targetInternal->SetLocalPosition(position);
    return MoveTo(*_targetInternal, usesPathfinding);
}

bool GameCharacter::MoveTo(Node& target, bool usesPathfinding) {
    SetUsesPathfinding(usesPathfinding);
    if (IsExecutingOrRecoveringAction() &&
        _currentAction->SelfInterruptionMode() == ActionSelfInterruptionMode::OnMove) {
        SelfInterruptAction();
    }
    // A character that cannot walk turns to the target instead, if it may still look. The answer
    // is then that of LookAt.
    if (!CanWalk()) return LookAt(target, true);

    Vec3 destination{target.LocalPosition().x, PositionCenter().y, target.LocalPosition().z};
    if (Map::HasInstance()) destination = Map::Instance().GetPositionWithinPlondra(destination);
    // Already there, so no move starts, though the answer is still true. A character in the Moving
    // state skips this and simply takes the new target.
    if (_state != GameCharacterState::Moving && SqrDistanceTo(destination) < SqrAlreadyThere) {
        SetState(GameCharacterState::Waiting);
        _target = nullptr;
        return true;
    }
    if (_state != GameCharacterState::Moving && PathStatus() != NavPathStatus::PathComplete && !_isUnstucking) {
        // Without a fresh path and a fresh clock, the first steps after standing still would pass for being stuck.
        _pathfindingUpdateTimeLeft = -Infinity;
        _stuckTime = Time::Now();
    }
    if (!IsMoving()) {
        // Until a path has been calculated, the order starts with a straight line to the
        // destination.
        _navMeshPathCornerCount = 2;
        _navMeshPathCorner[1] = destination;
    }

    const auto scope = StatsChanger().Optional();
    if (IsPreExecutingAction() && _controlAllowed == Allowance::None) SetCurrentAction(nullptr);
    // The destination, brought within bounds and to the character's height, is written back into
    // the node, so a node passed in by the caller is moved as well.
    target.SetLocalPosition(destination);
    _target = target;
    _autoStop = true;
    _isUpdatingMove = true;
    _holdPositionInternal = false;
    SetState(GameCharacterState::Moving);
    return true;
}

bool GameCharacter::LookAt(Vec3 targetPosition, bool autoStop) {
    // Asked before the shared node is moved. If looking is refused, a move under way toward that
    // node keeps its point.
    const std::optional<bool> answer = PrepareToLook(targetPosition, autoStop);
    if (answer) return *answer;
    _targetInternal->SetLocalPosition(targetPosition);
    return LookAt(*_targetInternal, autoStop);
}

bool GameCharacter::LookAt(Node& target, bool autoStop) {
    const std::optional<bool> answer = PrepareToLook(target.LocalPosition(), autoStop);
    if (answer) return *answer;
    _target = target;
    _autoStop = autoStop;
    // A character already looking just takes the new target and keeps its running update.
    if (_state != GameCharacterState::LookingAt) {
        _isUpdatingMove = true;
        _holdPositionInternal = true;
        SetState(GameCharacterState::LookingAt);
    }
    return true;
}

// An empty answer means that the caller should go on and set the target; true or false is the
// final answer.
std::optional<bool> GameCharacter::PrepareToLook(Vec3 position, bool autoStop) {
    if (!CanLookAt()) return false;
    if (_state == GameCharacterState::Moving) Stop(false);
    // Already facing within 1 degree, so no look needs to start. A character that was moving has
    // been stopped by now all the same.
    if (autoStop && AngleTo(position) < FacingReached) return true;
    return std::nullopt;
}

void GameCharacter::Stop(bool interruptAction) {
    if (!IsAlive() || !IsControllable()) return;
    _isUpdatingMove = false;
    if (interruptAction) SetCurrentAction(nullptr);
    _holdPositionInternal = false;
    _autoStop = true;
    _target = nullptr;
    SetUsesPathfinding(false);
    // Dropping the action notifies, and so may have killed the character or set it moving again.
    EndMove();
    if (IsAlive()) SetState(GameCharacterState::Waiting);
}

void GameCharacter::WarpTo(Vec3 targetPosition, Quat targetRotation) {
    SetPositionCenter(Map::Instance().SamplePosition(targetPosition, *this));
    _rotation = targetRotation;
    // Makes the next UpdatePosition drop the gathered motion, which would otherwise carry the
    // character away from where it was put.
    _warped = true;
}

void GameCharacter::Move(Vec3 motion) {
    if (Map::HasInstance() && IsWithinPlondraBounds()) {
        motion = Map::Instance().GetPositionWithinPlondra(PositionCenter() + motion) - PositionCenter();
    }
    _motion += motion;
}

void GameCharacter::AddImpulse(Vec3 motion) {
    // The speed that runs out after the length of motion when ImpulseLoss brakes it: with a loss
    // of 10 and a length of 5 it is 10, which takes 1 second to fade at an average of 5.
    const float speed = std::sqrt(2 * ImpulseLoss * Length(motion));
    // Directions blend, but the speed is the larger of the two and not their sum, so repeated
    // pushes do not pile up.
    _impulseSpeed = Normalized(_impulseSpeed + Normalized(motion) * speed) * std::max(speed, Length(_impulseSpeed));
}

void GameCharacter::UpdateMove() {
    if (!_isUpdatingMove) return;
    // A result from 0 up means that the corner was reached; the negative codes end the loop.
    float left = MoveOneStep(NextMoveCorner(), 1);
    while (left >= 0) {
        // Measured from the position before this frame's motion, so arrival shows once that motion
        // has been applied.
        if (_autoStop && SqrDistanceTo(_closestDestinationTarget.value_or(TargetPosition())) < SqrArrival) {
            return EndMove();
        }
        // Standing on the last point, every further step would be left whole too.
        if (left >= 1 && _navMeshPathCornerIndex >= _navMeshPathCornerCount) return;
        ++_navMeshPathCornerIndex;
        left = MoveOneStep(NextMoveCorner(), left);
    }
    if (left == StepFacing && _state == GameCharacterState::LookingAt && _autoStop) EndMove();
}

void GameCharacter::EndMove() {
    _closestDestinationTarget.reset();
    _isUpdatingMove = false;
}

/// Measures from where the frame began: the motion is applied later, in one piece.
float GameCharacter::MoveOneStep(Vec3 target, float stepRatio) {
    const GameCharacterStats& stats = Stats();
    const Vec3 offset = target - PositionCenter();
    const Vec3 direction = Normalized(offset);
    const float distance = Length(offset);

    float result = StepFacing;
    _isTurningInternal = false;
    if (distance > CornerReached) {
        const float angle = Angle(direction, Direction());
        const float turn = Time::Delta() * stats.ActualTurnSpeed();
        _isTurningInternal = angle > FacingReached;
        // Turning is limited per frame: with turn at 6 degrees, an angle of 90 shrinks to 84, and
        // one of 6 or less snaps to the direction. The sign of the cross product picks the shorter
        // way round.
        if (angle > turn) {
            _rotation = glm::normalize(AngleAxis(Cross(Direction(), direction).y < 0 ? -turn : turn, Up) * _rotation);
            result = StepUnderWay;
        } else {
            SetDirection(direction);
        }
    }
    if (HoldPosition()) return result;

    const float angleLeft = _isTurningInternal ? Angle(direction, Direction()) : 0;
    // Slows down while facing away, using the angle left after this frame's turn: 90 degrees off
    // halves the speed and 180 stops it.
    const float speed = (IsWalking ? stats.ActualWalkSpeed() : stats.ActualMovementSpeed()) * (1 - angleLeft / 180);
    const float reach = Time::Delta() * speed * stepRatio;
    // The strict comparison also keeps a reach of 0 out of the division below. With a distance of
    // 0.1 and a reach of 0.4, the share left is 0.75.
    if (distance < reach) {
        _motion += offset;
        return stepRatio >= 1 && _usesPathfindingInternal ? 1 - distance / reach : 0;
    }
    _motion += direction * speed * Time::Delta();
    return StepUnderWay;
}

void GameCharacter::UpdateMovingState() {
    if (!_isUpdatingMove) {
        _target = nullptr;
        // This is where a move or look ended by EndMove becomes waiting; EndMove itself leaves the
        // state alone.
        SetState(GameCharacterState::Waiting);
    } else if (_usesPathfindingInternal && PathStatus() == NavPathStatus::PathPartial && PathCornerCount() == 0) {
        Stop(false);
    }
}

void GameCharacter::UpdatePosition() {
    const float delta = Time::Delta();
    const Vec3 start = PositionCenter();
    // _motion is already a distance, while the impulse is a speed and needs the frame time.
    const Vec3 move = _motion + _impulseSpeed * delta;
    // While the controller is disabled, motion and impulse are kept and not used up.
    if (_characterController->IsEnabled() && move != Vec3()) {
        if (!_warped && _characterController->Move(move)) PushAlliesAside(move);
        _motion = {};
        _impulseSpeed = MoveTowards(_impulseSpeed, Vec3(), ImpulseLoss * delta);
    }
    _warped = false;
    // Characters live at height 0, so whatever the controller did to the height is undone.
    if (const Vec3 end = PositionCenter(); end.y != 0) SetPositionCenter({end.x, 0, end.z});
    // A frame without time would divide by 0. The speed comes from the distance really covered, so
    // a character blocked by a wall slows down.
    if (delta > 0) {
        const float speed = DistanceTo(start, true) / delta;
        _speed = SmoothDamp(_speed, speed, _smoothSpeedVelocity, SpeedSmoothTime, Infinity, delta);
    }
}

void GameCharacter::PushAlliesAside(Vec3 move) {
    std::array<CastHit, MaxPushed> hits;
    const float radius = _characterController->Radius() + _characterController->SkinWidth();
    const int count = Physics::SphereCastAll(PositionCenter() + Up * PushCastHeight, radius, Direction(),
                                             PushCastLength, Layer::MaskCharacterPhysicNoPassCharacter(), hits);
    for (const CastHit& hit : std::span(hits).first(static_cast<std::size_t>(count))) {
        GameCharacter* other = hit.Collider->GetComponent<GameCharacter>();
        // Only allies of equal or lower rank give way; those rooted, casting or executing an
        // action stay put.
        if (!other || !IsAllyOf(*other, false) || other->Stats().Rank > Stats().Rank) continue;
        if (other->Stats().IsRooted() || other->IsCasting() || other->IsExecutingAction()) continue;

        const bool isEqual = other->Stats().Rank == Stats().Rank;
        const Vec3 away = Normalized(other->PositionCenter() - PositionCenter());
        // The floor of 0.1 gives a nudge even to allies that are not in the line of movement. For
        // a move of length 0.1 straight at an ally, the push is 0.05 at equal rank and 0.1 at
        // lower rank.
        const float push = std::max(Dot(away, Normalized(move)), MinPush);
        other->_motion += away * (push * std::min(Length(move), isEqual ? 0.2f : 0.4f) * (isEqual ? 0.5f : 1));
    }
}

}  // namespace game
