/*
 * Plans the way to a target and frees characters that get caught on others or stop making
 * progress. UpdatePathfinding counts down to the next request, then checks for overlap and,
 * failing that, for being stuck. EvaluatePathfinding fills the corner array, whose index and count
 * NextMoveCorner reads to steer the steps. Index 1 is the first corner to head for, as corner 0 is
 * where the path begins. Both checks can switch on a modifier that lets the character pass through
 * others, and UpdateStuck switches it off again after a while.
 */
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/CharacterMover.h"
#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapOffMeshLink.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;
using namespace toolkit::Vector3Utils;

namespace {

constexpr float PathRequestInterval = 0.5f;
constexpr float SqrOnMesh = 0.0001f;
constexpr float DepenetrationInterval = 0.5f;
constexpr float RadiusTolerance = 0.001f;

// Squared distances, of about 0.07 on a complete path and about 0.39 on others.
constexpr float SqrStuckMoveOnCompletePath = 0.005f;
constexpr float SqrStuckMove = 0.15f;
constexpr float StuckTurnOnCompletePath = 2.5f;
constexpr float StuckConfirmation = 0.25f;
constexpr float UnstuckDuration = 1;

/// The length over the ground from `start` through the corners from `first` on.
float LengthFrom(Vec3 start, std::span<const Vec3> corners, int first, int count) {
    float length = 0;
    // exchange returns the previous point and stores the corner as the next start, so each turn
    // measures one segment. A first index at or past count gives 0.
    for (int i = first; i < count; ++i) length += DistanceXZ(std::exchange(start, corners[i]), corners[i]);
    return length;
}

}  // namespace

void GameCharacter::SetUsesPathfinding(bool usesPathfinding) {
    // Repeating the current setting changes nothing, so a stream of move orders does not keep
    // resetting the clocks below.
    if (std::exchange(_usesPathfindingInternal, usesPathfinding) == usesPathfinding) return;
    if (!usesPathfinding) {
        SetStraightPath(TargetPosition());
        _closestDestinationTarget.reset();
        return;
    }
    // Minus infinity makes the next UpdatePathfinding act at once, and the stuck check measures
    // anew from here.
    _pathfindingUpdateTimeLeft = -Infinity;
    _stuckPosition = PositionCenter();
    _stuckRotation = _rotation;
    _stuckTime = Time::Now();
    SetIsUnstucking(false);
    _latestDepenetrationTime = -Infinity;
}

void GameCharacter::SetStraightPath(Vec3 destination) {
    // Corner 0 is left as it is, because reading starts at index 1.
    _navMeshPathCornerCount = 2;
    _navMeshPathCorner[1] = destination;
    _navMeshPathCornerIndex = 1;
}

Vec3 GameCharacter::NextMoveCorner() const {
    // The last corner is not returned: the final stretch heads for the live target, so a moving
    // target is followed between two calculations.
    if (_usesPathfindingInternal && !HoldPosition() && _navMeshPathCornerIndex < _navMeshPathCornerCount - 1) {
        return _navMeshPathCorner[_navMeshPathCornerIndex];
    }
    return _closestDestinationTarget.value_or(TargetPosition());
}

float GameCharacter::PathLength() const {
    return LengthFrom(PositionCenter(), _navMeshPathCorner, _navMeshPathCornerIndex, _navMeshPathCornerCount);
}

int GameCharacter::PathCornerCount() const {
    return std::max(_navMeshPathCornerCount - _navMeshPathCornerIndex, 0);
}

Vec3 GameCharacter::GetPredictedPosition(float time) const {
    if (!IsMoving()) return PositionCenter();
    const auto sample = [this](Vec3 point) { return Map::Instance().SamplePosition(point, Stats().GameCharacter()); };
    // The distance covered at the current speed. At speed 4 for 1 second with the first corner 3
    // away, the result lies 1 past that corner toward the next. A distance beyond the whole path
    // gives the target.
    float left = _speed * time;
    if (!_usesPathfindingInternal) return sample(PositionCenter() + Direction() * left);

    Vec3 from = PositionCenter();
    for (int i = _navMeshPathCornerIndex; i < _navMeshPathCornerCount; ++i) {
        const Vec3 corner = _navMeshPathCorner[i];
        const float length = DistanceXZ(from, corner);
        if (length > left) return sample(from + Normalized(corner - from) * left);
        left -= length;
        from = corner;
    }
    return sample(TargetPosition());
}

void GameCharacter::EvaluatePathfinding(bool detectedEnemiesCarved) {
    if (!_usesPathfindingInternal || !_target) return;
    Map& map = Map::Instance();
    const Vec3 target = TargetPosition();
    NavHit hit;
    map.SamplePosition(target, hit, *this);
    // A target more than 0.01 away from its nearest sample counts as off the mesh.
    if (SqrDistanceXZ(hit.Position, target) > SqrOnMesh) {
        FindPathNear(target);
    } else {
        _closestDestinationTarget.reset();
        map.CalculatePath(*this, target, _navMeshPath);
        _navMeshPathCornerCount = _navMeshPath.GetCorners(_navMeshPathCorner);
        _navMeshPathCornerIndex = 1;
    }

    if (OffMeshLink) {
        // On a link the next corner depends on where the character stands, so the index set above
        // is replaced.
        _navMeshPathCornerIndex =
            OffMeshLink->GetNextCornerIndex(_navMeshPathCorner, _navMeshPathCornerCount, PositionCenter());
    }
    // Flattens the corners to height 0, where UpdatePosition keeps the characters.
    for (Vec3& corner : _navMeshPathCorner) corner.y = 0;
    PathChanged.Raise(*this, detectedEnemiesCarved);
}

/// Of the places around a target that is off the mesh, heads for the one with the shortest path.
void GameCharacter::FindPathNear(Vec3 target) {
    Map& map = Map::Instance();
    float shortest = Infinity;
    for (const Vec3& side : {Right, Forward, -Right, -Forward}) {
        NavHit hit;
        if (!map.SamplePosition(target + side * PositionSampleDistance, hit, *this)) continue;
        const Vec3 destination{hit.Position.x, PositionCenter().y, hit.Position.z};
        // Each try overwrites _navMeshPath, so the corners of the best one are copied out. When no
        // side can be reached, the earlier corners and destination stay in place.
        if (!map.CalculatePath(*this, destination, _navMeshPath)) continue;

        std::array<Vec3, MaxPathCorners> corners;
        const int count = _navMeshPath.GetCorners(corners);
        const float length = LengthFrom(PositionCenter(), corners, 1, count);
        // On equal lengths the earlier side in the list wins.
        if (length >= shortest) continue;
        shortest = length;
        _navMeshPathCorner = corners;
        _navMeshPathCornerCount = count;
        _navMeshPathCornerIndex = 1;
        _closestDestinationTarget = destination;
    }
}

void GameCharacter::UpdatePathfinding() {
    if (!_usesPathfindingInternal || (_pathfindingUpdateTimeLeft -= Time::Delta()) > 0) return;
    // Set and not added to, because the timer may stand at minus infinity and adding would leave
    // it there.
    _pathfindingUpdateTimeLeft = PathRequestInterval;
    Map::Instance().RequestCalculation(*this);
    if (!UpdateDepenetration()) UpdateStuck();
}

/// Answers true when the character is working its way out of one that stands still.
bool GameCharacter::UpdateDepenetration() {
    // For half a second after the last full check the flags below stay as they are, so a character
    // told to wait goes on waiting.
    if (Time::Now() - _latestDepenetrationTime <= DepenetrationInterval) return false;
    _isDepenetrating = _holdPositionDepenetrating = false;
    const bool meetsCharacters = (static_cast<int>(Collision()) & 1) != 0;
    if (!meetsCharacters) return false;

    const GameCharacter* other = GetPenetratedCharacter();
    _isDepenetrating = other != nullptr;
    if (other && !other->IsMoving()) {
        // Heads for the sampled point nearest to where it stands, in place of the path to its
        // target.
        SetStraightPath(Map::Instance().SamplePosition(PositionCenter(), *this));
        // Players get no help from the modifier; they have to walk out themselves.
        if (!IsPlayer(this) && IsControllable()) {
            SetIsUnstucking(true);
            Unstucking.Raise(*this);
        }
        return true;
    }
    // This one waits while the other walks on.
    _holdPositionDepenetrating = other != nullptr;
    _latestDepenetrationTime = Time::Now();
    return false;
}

void GameCharacter::UpdateStuck() {
    // _stuckTime holds the last progress, or the start of the unstucking while that lasts.
    const float elapsed = Time::Now() - _stuckTime;
    if (_isUnstucking) {
        if (elapsed >= UnstuckDuration) SetIsUnstucking(false);
        return;
    }
    // These do not count as stuck, and restarting the clock keeps their waiting time from being
    // held against them later.
    if (!IsMoving() || IsPlayer(this) || !IsControllable()) {
        _stuckTime = Time::Now();
        return;
    }

    const float sqrMoved = SqrDistanceTo(_stuckPosition);
    // On a complete path, turning by 2.5 degrees also counts as progress. The comparison is with
    // the last place of progress, so slow movement adds up until it passes the limit.
    const bool isStuck =
        PathStatus() == NavPathStatus::PathComplete
            ? sqrMoved < SqrStuckMoveOnCompletePath && Angle(_rotation, _stuckRotation) < StuckTurnOnCompletePath
            : sqrMoved < SqrStuckMove;
    if (!isStuck) {
        _stuckPosition = PositionCenter();
        _stuckRotation = _rotation;
        _stuckTime = Time::Now();
    } else if (elapsed >= StuckConfirmation) {
        _stuckTime = Time::Now();
        SetIsUnstucking(true);
        Unstucking.Raise(*this);
    }
}

void GameCharacter::SetIsUnstucking(bool isUnstucking) {
    static const StatsModifiers UnstuckModifier{.PassCharacter = true};
    // Acts on a change alone, so applying and cancelling stay paired. Whoever resets the modifiers
    // wholesale must clear _isUnstucking too, as ClearEffects does, or a later cancel would have
    // nothing to match.
    if (std::exchange(_isUnstucking, isUnstucking) == isUnstucking) return;
    isUnstucking ? Stats().ApplyModifiers(UnstuckModifier) : Stats().CancelModifiers(UnstuckModifier);
}

bool GameCharacter::Carving() const {
    return _navMeshObstacle && _navMeshObstacle->IsEnabled();
}

void GameCharacter::SetCarving(bool carving) {
    if (!_navMeshObstacle || carving == Carving()) return;
    // Outside a game in progress the obstacle stays as it is, whether on or off.
    if (!Game::HasInstance() || Game::Instance().State() != GameState::InProgress) return;
    // Moved before it is enabled, so that it does not carve at its old place.
    if (carving) _navMeshObstacle->GetNode().SetPosition(PositionCenter());
    _navMeshObstacle->SetEnabled(carving);
}

GameCharacter* GameCharacter::GetPenetratedCharacter() const {
    const Game& game = Game::Instance();
    GameCharacter* ally = GetPenetratedCharacter(game.AllyCharacters());
    return ally ? ally : GetPenetratedCharacter(game.EnemyCharacters());
}

GameCharacter* GameCharacter::GetPenetratedCharacter(std::span<const Ref<GameCharacter>> characters) const {
    for (GameCharacter* other : characters) {
        // One that is already depenetrating is passed over, so of two overlapping characters the
        // second to check does not give way as well.
        if (!other || other == this || other->_isDepenetrating) continue;
        const float gap =
            DistanceTo(*other, true) - _characterController->Radius() - other->_characterController->Radius();
        // A negative gap is an overlap: radii of 0.5 each at a distance of 0.9 give -0.1. The
        // other must be at least about as large, so big characters do not yield to small ones.
        if (gap < 0 && other->Stats().Radius + RadiusTolerance > Stats().Radius) return other;
    }
    return nullptr;
}

}  // namespace game
