/*
 * Carries a character through a leap along an arc and settles it on the ground. Travel prepares
 * the target, Fly moves and lifts the character frame by frame, and near the end ProbeLanding
 * looks for a pit or another character below. A pit bends the rest of the flight toward firm
 * ground, while an overlap starts a push that PushOut ends after the landing.
 */
#include "game/characters/movements/JumpMovement.h"

#include <array>

#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AbilityAction.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/kinds/ControlEffect.h"
#include "game/run/GameData.h"
#include "game/run/Layer.h"
#include "game/run/map/Map.h"

namespace game {

using namespace engine;

namespace {

/// The last part of the flight, in which the jumper is solid again and looks at what lies below.
constexpr float LandingShare = 0.1f;
constexpr float ProbeHeight = 10;
/// Grazing a pit's edge by less than this is no fall.
constexpr float PitTolerance = 0.1f;
constexpr float PitRecoveryReach = 20;

const StatsModifiers VulnerableFlight{
    .Immortality = true, .Flying = true, .PassCharacter = true, .PassLowObstacle = true, .ResistInterruption = true};
const StatsModifiers InvulnerableFlight{.Invulnerability = true,
                                        .Flying = true,
                                        .PassHitEffect = true,
                                        .PassCharacter = true,
                                        .PassLowObstacle = true,
                                        .ResistInterruption = true};

// Sweeps a sphere of the source's own size from ten units above down to its centre. The source can
// be among the hits and is skipped; at most 32 hits are considered.
GameCharacter* NearestCharacterBelow(const GameCharacter& source) {
    std::array<CastHit, 32> hits;
    const int count = Physics::SphereCastAll(source.PositionCenter() + Up * ProbeHeight, source.Stats().AgentRadius(),
                                             -Up, ProbeHeight, Layer::MaskCharacterPhysicNoPassCharacter(), hits);
    GameCharacter* nearest = nullptr;
    for (const CastHit& hit : std::span(hits).first(static_cast<std::size_t>(count))) {
        GameCharacter* other = hit.Collider->GetComponent<GameCharacter>();
        if (!other || other == &source) continue;
        if (!nearest || source.SqrDistanceTo(*other) < source.SqrDistanceTo(*nearest)) nearest = other;
    }
    return nearest;
}

}  // namespace

void JumpMovement::Describe(Type<JumpMovement>& type) {
    type.Base<Movement>();
    type.Field("_minDistance", &JumpMovement::_minDistance).AtLeast(0);
    type.Field("_duration", &JumpMovement::_duration).Above(0);
    type.Field("_maxHeight", &JumpMovement::_maxHeight);
    type.Field("_invulnerable", &JumpMovement::_invulnerable);
}

// The parameters are taken by value because the coroutine goes on after its caller's arguments are
// gone.
Routine JumpMovement::Travel(Ref<AbilityAction> ability, Vec3 target) {
    target = co_await Prepare(ability, target);
    // Preparing can take several frames, in which the source may have left play.
    if (!IsInPlay(ability->Source())) co_return;
    const Landing landing = co_await Fly(ability->Source(), target);
    if (landing.Penetrated) co_await PushOut(ability->Source(), landing.Penetrated);
}

Task<JumpMovement::Landing> JumpMovement::Fly(Ref<GameCharacter> source, Vec3 target) const {
    HeldModifiers flight(*source, _invulnerable ? InvulnerableFlight : VulnerableFlight);
    const auto pause = CharacterAnimation::From(source)->ProceduralAnimationsPauser();

    const Ref<GameCharacterFX> presentation = GameCharacterFX::From(source);
    float altitude = 0;
    // Adds only the change since the last call, so altitude from other sources is kept: going from
    // 0.5 to 0.8 adds 0.3.
    const auto riseTo = [&](float height) {
        presentation->SetModifierAltitude(presentation->ModifierAltitude() + height - std::exchange(altitude, height));
        presentation->ForceUpdateAltitude();
    };

    const Vec3 direction = Normalized(target - source->PositionCenter());
    const float minSpeed = _minDistance / _duration;
    // Never below the minimum, or the Clamp in the loop would get a reversed range. With a
    // duration of 0.5, a minimum distance of 2 and a target 1 away, both speeds are 4 and the jump
    // goes past the target.
    const float maxSpeed = std::max(source->DistanceTo(target, true) / _duration, minSpeed);

    Landing landing;
    for (float timeLeft = _duration; timeLeft > 0 && IsInPlay(source);) {
        const float share = timeLeft / _duration;
        // Repeats each frame until something is found and then keeps that result, so the push is
        // started only once.
        if (share < LandingShare && !landing.PitRecoveryPoint && !landing.Penetrated) {
            landing = ProbeLanding(*source, timeLeft);
        }

        // The last step is cut to the time that remains.
        const float stepTime = std::min(Time::Delta(), timeLeft);
        source->SetDirection(_backward ? -direction : direction);
        if (landing.PitRecoveryPoint) {
            // Replaces the normal move; MoveTowards stops at the point, so a long frame cannot
            // carry the jumper beyond it.
            source->SetPositionCenter(MoveTowards(source->PositionCenter(), *landing.PitRecoveryPoint,
                                                  landing.PitRecoverySpeed * Time::Delta()));
        } else {
            // Speed is the remaining distance over the remaining time, so a jumper that was held
            // up hurries, though never beyond the speed planned at takeoff.
            source->Move(direction *
                         (Clamp(source->DistanceTo(target, true) / timeLeft, minSpeed, maxSpeed) * stepTime));
        }
        // A parabola over the share of time left: 0 at takeoff, the full height at one half, three
        // quarters of it at 0.75 and 0.25.
        riseTo((1 - (2 * share - 1) * (2 * share - 1)) * _maxHeight);

        timeLeft -= stepTime;
        // Released at the end of a step, so the jumper is already solid when the next frame
        // probes.
        if (timeLeft / _duration <= LandingShare) flight.Release();
        co_await NextFrame();
    }
    // The last step was drawn with time still left, so a little height remains to be taken off.
    riseTo(0);
    co_return landing;
}

JumpMovement::Landing JumpMovement::ProbeLanding(GameCharacter& source, float timeLeft) {
    const Vec3 center = source.PositionCenter();
    const float radius = source.Stats().AgentRadius();

    Landing landing;
    // With a radius of 0.5 the probe is 0.4 wide from its centre, so a pit that only touches the
    // rim is ignored.
    if (Physics::SphereCast(center + Up * ProbeHeight, radius - PitTolerance, -Up, ProbeHeight,
                            Layer::MaskObstaclePhysicPitLow())) {
        landing.PitRecoveryPoint =
            Map::Instance().SamplePosition(center, source.Stats().AgentRadiusType(), false, PitRecoveryReach);
        // Arrives just as the flight ends: 0.4 units with 0.05 seconds left make a speed of 8. The
        // loop in Fly guarantees that `timeLeft` is above zero.
        landing.PitRecoverySpeed = Distance(*landing.PitRecoveryPoint, center) / timeLeft;
    }

    landing.Penetrated = NearestCharacterBelow(source);
    if (const GameCharacter* other = landing.Penetrated) {
        ControlEffect& push = GameData::Instance().PushCharacterDepenetration();
        // Radii of 0.5 each at a distance of 0.7 overlap by 0.3. The lower bound keeps a push
        // going even when the circles barely meet.
        const float overlap =
            std::max(other->Stats().AgentRadius() + radius - source.DistanceTo(*other, true), MinOverlap);
        source.AddEffect(push, &source, push.DistanceToIntensity(PushDistance(overlap)), -1, 0,
                         other->PositionCenter());
    }
    return landing;
}

Routine JumpMovement::PushOut(Ref<GameCharacter> source, Ref<GameCharacter> penetrated) {
    const ControlEffect& push = GameData::Instance().PushCharacterDepenetration();
    const auto overlaps = [&] {
        return IsInPlay(penetrated) && source->DistanceTo(*penetrated, true) <=
                                           penetrated->Stats().AgentRadius() + source->Stats().AgentRadius();
    };
    while (source->HasEffect(push) && overlaps()) co_await NextFrame();
    // Ends the push as soon as the two are apart, or the other has left play, instead of letting
    // it run its course.
    source->RemoveAllStackEffect(push);
}

}  // namespace game
