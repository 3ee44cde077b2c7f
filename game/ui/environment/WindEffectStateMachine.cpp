/*
 * Bends a plant while its animator is in this state. The twist is kept in the animator itself: an
 * update reads it, lets `WindBend` move it by wind and wiggle, and writes it back. `Mass`,
 * `Strength` and `Wiggle` are public so that the plant's component can set them.
 */
#include "game/ui/environment/WindEffectStateMachine.h"

#include "engine/core/Random.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/run/map/Map.h"
#include "game/ui/environment/WindBend.h"

namespace game {

using namespace engine;

namespace {

/// Spreads the plants' updates over frames.
constexpr float UpdateJitter = 0.01f;
// A wind of 4 gives a speed of 0.5 + 4 * 0.25 = 1.5, and the limit of 4 is reached at a wind of
// 14.
constexpr float CalmSpeed = 0.5f, MaxSpeed = 4, SpeedPerWind = 0.25f;

}  // namespace

void WindEffectStateMachine::Describe(Type<WindEffectStateMachine>& type) {
    type.Base<StateBehaviour>();
    type.Field("Mass", &WindEffectStateMachine::Mass).AtLeast(0);
    type.Field("Strength", &WindEffectStateMachine::Strength).AtLeast(0);
}

void WindEffectStateMachine::OnStateEnter(Animator& animator, const StateInfo&, int) {
    // Read once per entry, so a plant that moves during the state still feels the wind of its old
    // place.
    _xPosition = animator.GetNode().Position().x;
}

void WindEffectStateMachine::OnStateUpdate(Animator& animator, const StateInfo&, int) {
    if (Time::Now() - _latestUpdateTime < UpdateInterval) return;
    Wiggle = WindBend::FadeWiggle(Wiggle, _smoothWiggleVelocity);
    const float wind = Map::GetWindStrength(_xPosition);
    const float twist = animator.GetFloat(AnimatorHash::Twist);
    animator.SetFloat(AnimatorHash::Twist, WindBend::NextTwist(twist, wind, Wiggle, Mass, Strength, UpdateInterval));
    animator.SetFloat(AnimatorHash::Speed, std::min(CalmSpeed + std::abs(wind) * SpeedPerWind, MaxSpeed));
    // The stamp may lie up to 0.01 seconds ahead, which makes the wait until the next update 0.02
    // to 0.03 seconds.
    _latestUpdateTime = Time::Now() + DressingRandom().Range(0.f, UpdateJitter);
}

}  // namespace game
