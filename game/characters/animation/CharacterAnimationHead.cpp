/*
 * Turns the head once per frame on top of the pose it already has. State changes and a half-second
 * scan choose whom to look at, WantedLookPoint turns that choice and the character's condition
 * into a point, and OnAfterFrame smooths the point, limits its angle and writes the rotation. The
 * unturned and the written rotation are both remembered, so that turns do not add up from frame to
 * frame.
 */
#include "game/characters/animation/CharacterAnimation.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/Game.h"

namespace game {

using namespace engine;

namespace {

constexpr float HeadTargetInterval = 0.5f;
constexpr float HeadTrackingRange = 8;
constexpr float BusyHeadMaxAngle = 20;
constexpr float FatigueDroop = 0.5f;
/// How far ahead the head looks while its target is beyond its reach.
constexpr float GlanceDistance = 3;
constexpr float IdleHeadSmoothTime = 0.05f, TrackingHeadSmoothTime = 0.1f;

// The result keeps the length of `from`. With 90 degrees between the two and a limit of 20, it
// lies 20 degrees away from `from`.
Vec3 TurnTowards(Vec3 from, Vec3 to, float maxAngle) {
    return RotateTowards(Quat(), FromToRotation(from, to), maxAngle) * from;
}

}  // namespace

void CharacterAnimation::GameCharacterStateChanged() {
    if (!_gameCharacter->IsAlive()) {
        SetHeadTarget(nullptr);
    } else if (game::GameCharacter* target = _gameCharacter->AttackCharacter()) {
        // Without an attack target the current one stays, and the next scan may replace either.
        SetHeadTarget(target);
    }
}

void CharacterAnimation::SetHeadTarget(game::GameCharacter* target) {
    if (_headTrackingTargetFX && _headTrackingTargetFX->GameCharacter() == target) return;
    _headTrackingTargetFX = game::GameCharacterFX::From(target);
}

void CharacterAnimation::ChooseHeadTarget() {
    if (!Game::HasInstance()) return;
    game::GameCharacter* nearest = nullptr;
    float nearestDistance = Infinity;
    for (game::GameCharacter* foe : Game::Instance().GetEnemyCharacters(*_gameCharacter)) {
        if (!foe || !foe->IsDetectedByEnemies()) continue;
        const float distance = _gameCharacter->DistanceTo(*foe);
        if (distance > HeadTrackingRange || distance >= nearestDistance) continue;
        nearest = foe;
        nearestDistance = distance;
    }
    // Null when no foe qualifies, which drops the old target.
    SetHeadTarget(nearest);
}

Vec3 CharacterAnimation::WantedLookPoint(const Node& head, float maxAngle) const {
    const Vec3 position = head.Position(), forward = head.Forward(), ahead = position + forward;
    const bool isPaused = _proceduralAnimationsPauserValue > 0 || _isProceduralAnimationsPaused;
    if (isPaused || !_gameCharacter->IsAlive() || _gameCharacter->HP() == 0) return ahead;
    // Equal parts forward and down give 45 degrees, the droop of fatigue about 27. OnAfterFrame
    // still cuts both to its limit, which is 20 during an action.
    if (_modifierHeadDown > 0) return position + Normalized(forward - head.Up());
    if (_gameCharacter->IsFatigued()) return position + Normalized(forward - head.Up() * FatigueDroop);
    if (!_headTrackingTargetFX) return ahead;

    const Vec3 target = _headTrackingTargetFX->HeadPosition();
    const float angle = Angle(target - position, forward);
    if (angle <= maxAngle) return target;
    // The further behind the target is, the less the head tries.
    const Vec3 glance = TurnTowards(forward, target - position, maxAngle) * Vec3(GlanceDistance, 0, GlanceDistance);
    // At 90 degrees the point is halfway between glance and straight ahead, at 180 it is straight
    // ahead. A target that crosses behind the back thus causes no jump from one side to the other.
    return Lerp(position + glance, ahead, angle / 180);
}

void CharacterAnimation::OnAfterFrame() {
    Node* head = _gameCharacterFX ? _gameCharacterFX->HeadTransform() : nullptr;
    if (!head) return;
    if ((_headTrackingTargetUpdateTimeLeft -= Time::Delta()) <= 0) {
        _headTrackingTargetUpdateTimeLeft += HeadTargetInterval;
        ChooseHeadTarget();
    }
    const float maxAngle = _gameCharacter->CurrentAction() ? BusyHeadMaxAngle : _gameCharacterFX->HeadMaxAngle();

    // Where no clip has posed the head since, last frame's turn is taken off again.
    if (head->LocalRotation() != _trackedHeadRotation) _animatedHeadRotation = head->LocalRotation();
    // Must come before Forward and Up are read, as the look is computed in corrected axes.
    head->SetLocalRotation(_animatedHeadRotation * _headTransformRotationCorrection);

    const Vec3 position = head->Position(), forward = head->Forward(), wanted = WantedLookPoint(*head, maxAngle);
    Vec3 point =
        SmoothDamp(_headTrackingCurrentTarget.value_or(wanted), wanted, _smoothHeadTrackingVelocity,
                   _headTrackingTargetFX ? TrackingHeadSmoothTime : IdleHeadSmoothTime, Infinity, Time::Delta());
    // Limited again after smoothing, because the body can turn away faster than the smoothed point
    // follows.
    if (Angle(point - position, forward) > maxAngle)
        point = position + TurnTowards(forward, point - position, maxAngle);
    _headTrackingCurrentTarget = point;

    head->SetRotation(LookRotation(point - position, head->Up(), head->Rotation()) *
                      _headTransformInverseRotationCorrection);
    // Read back after the write, so that the next frame can tell a fresh pose from this one.
    _trackedHeadRotation = head->LocalRotation();
}

}  // namespace game
