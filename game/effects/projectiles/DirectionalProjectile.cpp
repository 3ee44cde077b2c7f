/*
 * Flies a shot along its facing or along a path of wall bounces that is worked out in full at
 * launch. MoveCoroutine turns, moves and stretches the shot in that order each frame until its
 * time or distance runs out, then lets it glide on while it fades. OnAfterFrame looks separately
 * for obstacles between the last two positions and switches the area hits off there. The start of
 * the current straight stretch is shared state: the box length is measured from it, and each
 * bounce resets it.
 */
#include "game/effects/projectiles/DirectionalProjectile.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/run/Layer.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;
using toolkit::Vector3Utils::DistanceXZ;

namespace {

/// Aim prediction takes the speed at this flight time for the whole flight.
constexpr float TypicalFlightTime = 1;

constexpr float BounceCastDistance = 100;
constexpr float BounceCastWidthShare = 0.1f;
constexpr float MinBounceCastExtent = 0.1f;
/// A nearer surface is the one that the shot has just left.
constexpr float MinBounceDistance = 0.01f;

// Shared by all shots and overwritten by each cast, so hits must be used before the next one.
std::array<CastHit, 32> RaycastHitBuffer;

}  // namespace

void DirectionalProjectile::Describe(Type<DirectionalProjectile>& type) {
    using Self = DirectionalProjectile;
    type.Base<GenericProjectile>();
    type.Field("_speedOverTime", &Self::_speedOverTime);
    type.Field("_angularSpeedOverTime", &Self::_angularSpeedOverTime);
    type.Field("_obstacleCollision", &Self::_obstacleCollision);
    type.Field("_maxBounceCount", &Self::_maxBounceCount).AtLeast(0);
    type.Field("_boxColliderLength", &Self::_boxColliderLength).AtLeast(0);
    type.Field("_maxDuration", &Self::_maxDuration).Above(0);
    type.Field("_maxDistance", &Self::_maxDistance).Above(0);
}

void DirectionalProjectile::Validate(Reader& reader) const {
    GenericProjectile::Validate(reader);
    if (!(_speedOverTime.Evaluate(TypicalFlightTime) > 0)) {
        reader.Error("aim prediction divides by _speedOverTime at 1 second: keep it above 0 there");
    }
    constexpr float SlowestFrame = 1 / 30.f;
    // The box has to cover the travel of one slow frame: at 30 frames per second a speed of 45
    // covers 1.5, too much for a length of 1. Only the curve's keys are tested, and the first
    // failure ends the check.
    for (const Curve::Key& key : _speedOverTime.AnimationCurve.Keys()) {
        if (GetComponent<BoxCollider>() && key.Value * SlowestFrame > _boxColliderLength) {
            return reader.Error(fmt::format("at speed {} the shot skips characters: raise _boxColliderLength to {:.2f}",
                                            key.Value, key.Value * SlowestFrame));
        }
    }
}

float DirectionalProjectile::EvaluateReachTargetTime(Vec3 sourcePosition, Vec3 targetPosition) const {
    // With a delay of 0.5, a distance of 6 and a speed of 3 this gives 2.5 seconds.
    return PreProjectileDuration +
           DistanceXZ(sourcePosition, targetPosition) / _speedOverTime.Evaluate(TypicalFlightTime);
}

LayerMask DirectionalProjectile::ObstacleCollisionMask() const {
    switch (_obstacleCollision) {
        case ObstacleCollisionType::None: return {};
        case ObstacleCollisionType::HighObstacles: return Layer::MaskObstaclePhysicHigh();
        case ObstacleCollisionType::LowHighObstacles: return Layer::MaskObstaclePhysicLowHigh();
        case ObstacleCollisionType::All: return Layer::MaskObstaclePhysicAll();
    }
    throw std::out_of_range("Unknown obstacle collision type.");
}

void DirectionalProjectile::OnCreate() {
    GenericProjectile::OnCreate();
    _boxCollider = GetComponent<BoxCollider>();
}

void DirectionalProjectile::OnDisable() {
    GenericProjectile::OnDisable();
    // Clears what one flight leaves behind, so that the next use starts with no recorded obstacle,
    // no bounces taken and an unstretched box.
    _obstacleHitPosition.reset();
    _bounceCount = 0;
    SetBoxDepth(0);
}

bool DirectionalProjectile::OnInitialize() {
    if (!GenericProjectile::OnInitialize()) return false;
    AdvanceBySourceRadius();
    return true;
}

Routine DirectionalProjectile::MoveCoroutine() {
    Launch();
    float distanceLeft = _maxDistance;
    float speed = 0;
    do {
        speed = _speedOverTime.Evaluate(_currentTime);
        // The last step covers only the time that is left: at 0.99 of a _maxDuration of 1, a frame
        // of 0.02 moves the shot for 0.01.
        const float stepTime = std::min(Time::Delta(), _maxDuration - _currentTime);
        // Passing on the current aim point gives the shot a place to aim at without the dead
        // character.
        if (TargetCharacter && !TargetCharacter->IsAlive()) UpdateTarget(nullptr, AimPosition());
        Home(stepTime);

        const float distance = std::min(distanceLeft, stepTime * speed);
        distanceLeft -= distance;
        _currentTime += Time::Delta();
        // While a bounce is ahead, the planned direction overwrites the turn that Home has just
        // made, so homing shows only on the last stretch.
        HasBounceAhead() ? AdvanceAlongBounces(distance) : Advance(distance);
        Stretch();
        co_await NextFrame();
    } while (distanceLeft > 0 && _currentTime < _maxDuration);

    // Keeps the last speed during the fade. The loop has no exit of its own, so the routine runs
    // until it is stopped from outside.
    StartFading();
    while (true) {
        Advance(speed * Time::Delta());
        co_await NextFrame();
    }
}

void DirectionalProjectile::Launch() {
    _initialPosition = GetNode().LocalPosition();
    // So that a source that stands against a wall cannot shoot from its far side.
    _previousPosition = Source() ? Source()->PositionCenter() : _initialPosition;
    _currentTime = 0;
    PlanBounces();
}

void DirectionalProjectile::Home(float stepTime) {
    const float turnRate = _angularSpeedOverTime.Evaluate(_currentTime);
    if (!(turnRate > 0) || !TargetCharacter) return;
    Node& node = GetNode();
    const Vec3 toTarget = AimPosition() - node.LocalPosition();
    // Capped at the remaining angle, so that the shot settles on its target instead of swinging
    // past it.
    const float angle = std::min(Angle(node.Forward(), toTarget), stepTime * turnRate);
    // With y up and z forward, a target to the right gives a positive y. One straight behind gives
    // 0 and is taken as right.
    const bool turnsRight = Cross(node.Forward(), toTarget).y >= 0;
    node.SetLocalRotation(node.LocalRotation() * AngleAxis(turnsRight ? angle : -angle, Up));
}

void DirectionalProjectile::Stretch() {
    if (!_boxCollider) return;
    // The box never reaches further back than the shot has flown on this stretch. At width 0.4 and
    // length 1 the depth is 1.4 and the centre -0.5, so the box spans -1.2 to 0.2 and its front
    // stays half a width ahead.
    const float length = std::min(DistanceXZ(_initialPosition, GetNode().LocalPosition()), _boxColliderLength);
    SetBoxDepth(_boxCollider->Size().x + length);
    _boxCollider->SetCenter({0, 0, -length / 2});
}

void DirectionalProjectile::SetBoxDepth(float depth) {
    if (_boxCollider) _boxCollider->SetSize({_boxCollider->Size().x, _boxCollider->Size().y, depth});
}

void DirectionalProjectile::UpdateInitialPosition(Vec3 position, float moveDelta) {
    _initialPosition = position;
    for (game::CharacterAreaHit* area : CharacterAreaHits()) area->InitialPosition = position;
    if (_boxCollider) SetBoxDepth(_boxCollider->Size().x + moveDelta);
}

void DirectionalProjectile::PlanBounces() {
    _bounceCount = 0;
    _bounceTravelDistance = 0;
    _bounces.assign(1, {GetNode().LocalPosition(), GetNode().Forward()});
    // Entry 0 is the launch, so a _maxBounceCount of 2 allows three entries, and 0 leaves no
    // bounce ahead.
    while (std::ssize(_bounces) <= _maxBounceCount) {
        const std::optional<Bounce> next = FindBounce(_bounces.back());
        if (!next) return;
        _bounces.push_back(*next);
    }
}

std::optional<DirectionalProjectile::Bounce> DirectionalProjectile::FindBounce(const Bounce& from) const {
    const float width = _boxCollider ? _boxCollider->Size().x : 0;
    // The cast is much thinner than the shot: a box 2 wide gives a half extent of 0.2, and one 0.4
    // wide is raised from 0.04 to 0.1.
    const Vec3 halfExtents(std::max(width * BounceCastWidthShare, MinBounceCastExtent));
    const int count = Physics::BoxCastAll(from.Point, halfExtents, LookRotation(from.Direction), from.Direction,
                                          BounceCastDistance, Layer::MaskObstaclePhysicHigh(), RaycastHitBuffer);
    const CastHit* nearest = nullptr;
    for (const CastHit& hit : std::span(RaycastHitBuffer).first(count)) {
        if (hit.Collider->GetNode().Tag() == "Destructible") continue;
        if (Dot(hit.Normal, from.Direction) > 0 || hit.Distance < MinBounceDistance) continue;
        if (!nearest || hit.Distance < nearest->Distance) nearest = &hit;
    }
    if (!nearest) return std::nullopt;
    // Without its height the normal cannot tip a level shot up or down: direction (0.6, 0, 0.8) on
    // normal (-1, 0, 0) becomes (-0.6, 0, 0.8).
    const Vec3 normal = Normalized(Vec3(nearest->Normal.x, 0, nearest->Normal.z));
    return Bounce{from.Point + from.Direction * nearest->Distance, Reflect(from.Direction, normal)};
}

void DirectionalProjectile::AdvanceAlongBounces(float distance) {
    _bounceTravelDistance += distance;
    // A loop, because one long step may pass several walls. With 5.3 travelled on a stretch of 5,
    // the shot takes the bounce and keeps 0.3 for the next stretch.
    while (HasBounceAhead()) {
        const Vec3 next = _bounces[_bounceCount + 1].Point;
        const float stretch = DistanceXZ(_bounces[_bounceCount].Point, next);
        if (!(stretch < _bounceTravelDistance)) break;
        ++_bounceCount;
        _bounceTravelDistance -= stretch;
        UpdateInitialPosition(next, std::min(_bounceTravelDistance, _boxColliderLength));
    }
    const Bounce& current = _bounces[_bounceCount];
    GetNode().SetForward(current.Direction);
    GetNode().SetLocalPosition(current.Point + current.Direction * _bounceTravelDistance);
}

void DirectionalProjectile::OnAfterFrame() {
    if (!CharacterAreaHit() || !CharacterAreaHit()->IsEnabled()) return;
    Node& node = GetNode();
    // Obstacles stop the shot only after its allowed bounces are used up.
    if (_bounceCount >= _maxBounceCount && _obstacleCollision != ObstacleCollisionType::None) {
        // It stops a frame late, so that a physics step can still report what stands at the obstacle.
        if (_obstacleHitPosition) {
            node.SetLocalPosition(*_obstacleHitPosition);
            return DisableAreaHits();
        }
        const Vec3 step = node.LocalPosition() - _previousPosition;
        // The ray covers the whole step, so a thin wall crossed within one frame is still found.
        if (const auto hit = Physics::Raycast(_previousPosition, step, Length(step), ObstacleCollisionMask())) {
            _obstacleHitPosition = Vec3(hit->Point.x, 0, hit->Point.z);
            // A child projectile with the spawn direction ParentHitNormal reads this in
            // GenericProjectile::Face.
            LatestObstacleHitNormal = hit->Normal;
        }
    }
    // Kept up to date during the bounces too, or the first obstacle test would cut straight across
    // the path already flown.
    _previousPosition = node.LocalPosition();
}

}  // namespace game
