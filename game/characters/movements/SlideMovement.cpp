/*
 * Carries the caster along a straight line, frame by frame, at a speed read from a curve.
 * Direction and duration are fixed before the first step, so the curve and any slowing change how
 * far the slide gets, not how long it lasts. A slide that passes pits holds the PitCrossing
 * modifiers on the way and is pushed out of obstacles at the end.
 */
#include "game/characters/movements/SlideMovement.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AbilityAction.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/run/map/Map.h"

namespace game {

using namespace engine;

namespace {

/// Slowing shortens a slide, but never below this share; haste does not lengthen it.
constexpr float MinSpeedFactor = 0.25f;

const StatsModifiers PitCrossing{.Immortality = true, .Flying = true, .ResistInterruption = true};

}  // namespace

void SlideMovement::Describe(Type<SlideMovement>& type) {
    type.Base<Movement>();
    type.Field("_speed", &SlideMovement::_speed);
    type.Field("_passPit", &SlideMovement::_passPit);
    type.Field("_averageSpeed", &SlideMovement::_averageSpeed).Above(0);
}

Routine SlideMovement::Travel(Ref<AbilityAction> ability, Vec3 target) {
    target = co_await Prepare(ability, target);
    const Ref<GameCharacter> source = ability->Source();
    if (!IsInPlay(source)) co_return;

    const float duration = GetDuration(source->DistanceTo(target, true));
    const Vec3 direction = Normalized(target - source->PositionCenter());
    std::optional<HeldModifiers> crossing;
    if (_passPit) crossing.emplace(*source, PitCrossing);
    const auto pause = CharacterAnimation::From(source)->ProceduralAnimationsPauser();

    for (float timeLeft = duration; timeLeft > 0;) {
        float speed = _speed.Evaluate((duration - timeLeft) / duration);
        if (!_passPit) speed *= Clamp(source->Stats().ModifierMovementSpeedMult, MinSpeedFactor, 1);
        // The last step is cut to the time left: with 0.01 seconds to go, a frame of 0.03 moves
        // for 0.01.
        const float stepTime = std::min(Time::Delta(), timeLeft);
        source->Move(direction * (speed * stepTime));
        timeLeft -= stepTime;
        co_await NextFrame();
        if (!IsInPlay(source)) co_return;
    }

    if (!crossing) co_return;
    // Flying ends before the depenetration, which therefore meets the character with its usual
    // stats. On an early return the destructor releases instead.
    crossing->Release();
    Map::Instance().DepenetrateCharacter(source);
}

}  // namespace game
