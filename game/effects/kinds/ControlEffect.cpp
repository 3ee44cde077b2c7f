/*
 * Moves a target over several frames by a pooled State, which runs a movement routine on the
 * target's node. OnApplyEffect fetches or restarts the State, and its routine steps the character,
 * shapes the arc and finally ends the effect's stack. OnCancelEffect stops the State and returns
 * it to the pool. Altitude and flight count on the character's look are shared with others, so a
 * State adds its own share and takes back just that.
 */
#include "game/effects/kinds/ControlEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/kinds/EffectLists.h"

namespace game {

using namespace engine;

namespace {

/// A lower arc does not count as flight.
constexpr float MinFlightHeight = 0.01f;

// Scales the intensity, not the distance: 0.8 on a Large target becomes 0.44. Sizes not listed
// keep the full intensity.
float SizeFactor(GameCharacterSize size) {
    switch (size) {
        case GameCharacterSize::Medium: return 0.7f;
        case GameCharacterSize::Large: return 0.55f;
        case GameCharacterSize::Huge: return 0.4f;
        default: return 1;
    }
}

// Flight is a count and not a flag, so overlapping flights can end in any order.
void CountFlight(GameCharacterFX& look, int step) {
    look.SetModifierFlight(look.ModifierFlight() + step);
}

Routine Land(Ref<GameCharacterFX> look, float duration) {
    co_await Seconds(duration);
    CountFlight(*look, -1);
}

}  // namespace

/// Carries one target along.
class ControlEffect::State : public EffectState {
public:
    void Start(const ControlEffect& effect, GameCharacter& target, float intensity, Vec3 origin, Vec3 direction) {
        _target = target;
        _look = GameCharacterFX::From(&target);
        // Without a given direction the target is pushed straight away from the origin.
        if (direction == Vec3()) direction = target.PositionCenter() - origin;
        _movement = Routines::Start(*this, target.GetNode(), Move(&effect, intensity, origin, Normalized(direction)));
    }

    void Stop() {
        _movement.Stop();
        // Gives back this state's share of the altitude, so a movement cut short leaves no height
        // behind.
        if (_look) SetAltitude(0);
        if (_look && _isFlyingUntilStop) CountFlight(*_look, -1);
        _deltaAltitude = 0;
        _isFlyingUntilStop = false;
        _target = nullptr;
    }

private:
    Routine Move(const ControlEffect* effect, float intensity, Vec3 origin, Vec3 direction) {
        const float distance = LerpUnclamped(effect->_distanceMinForce, effect->_distanceMaxForce, intensity);
        const float speed = LerpUnclamped(effect->_speedMinForce, effect->_speedMaxForce, intensity);
        const float height = LerpUnclamped(effect->_maxHeightMinForce, effect->_maxHeightMaxForce, intensity);
        // With distances from 2 to 6, an intensity of 0.5 gives 4, and a speed of 8 then takes 0.5
        // seconds. A NaN distance moves without end, and an intensity of 0 or below not at all.
        const float duration = intensity > 0 ? (std::isnan(distance) ? Infinity : distance) / speed : 0;

        // The first step runs inside the application, before the stack knows this state.
        if (!(duration > 0)) co_await NextFrame();
        if (duration > 0 && height > MinFlightHeight) TakeOff(duration);

        for (float timeLeft = duration; timeLeft > 0;) {
            float step = speed * Time::Delta();
            if (effect->IsPull()) {
                // A pull aims anew in each frame at an origin fixed at the start. The step is cut
                // to the remaining distance, so the target does not shoot past it.
                const Vec3 toOrigin = origin - _target->PositionCenter();
                direction = Normalized(toOrigin);
                step = std::min(step, Length(toOrigin));
            }
            _target->Move(direction * step);
            if (std::isfinite(timeLeft)) {
                // A parabola over the duration: fromPeak runs from 1 through 0 to -1. With three
                // quarters of the time left it is 0.5, which gives 0.75 of the height. An endless
                // movement has no middle, so it is left out.
                const float fromPeak = timeLeft / duration * 2 - 1;
                SetAltitude(height * (1 - fromPeak * fromPeak));
            }
            timeLeft -= Time::Delta();
            co_await NextFrame();
        }
        // Has to stay the last step, since ending the stack can lead to OnCancelEffect, which
        // stops this routine and releases the state.
        EndStack(*_target, *effect);
    }

    void SetAltitude(float altitude) {
        // Swaps this state's old share for the new one. If others added 1 and this share goes from
        // 0.5 to 0.8, the total goes from 1.5 to 1.8.
        _look->SetModifierAltitude(_look->ModifierAltitude() + altitude - std::exchange(_deltaAltitude, altitude));
        _look->ForceUpdateAltitude();
    }

    /// A flight runs its time even when the movement is cut short. An endless one ends with the movement.
    void TakeOff(float duration) {
        CountFlight(*_look, 1);
        _isFlyingUntilStop = !std::isfinite(duration);
        // Landing is started on the look and unbound, so Stop does not end it along with the
        // movement.
        if (!_isFlyingUntilStop) Routines::StartUnbound(*_look, Land(_look, duration));
    }

    Ref<GameCharacter> _target;
    Ref<GameCharacterFX> _look;
    RoutineHandle _movement;
    /// What this state has added to the model's height.
    float _deltaAltitude = 0;
    bool _isFlyingUntilStop = false;
};

// Defined here, where State is a complete type. The header only declares it.
ControlEffect::ControlEffect() = default;
ControlEffect::~ControlEffect() = default;

void ControlEffect::Describe(Type<ControlEffect>& type) {
    using Self = ControlEffect;
    type.Base<GenericEffect>();
    type.Field("_forbiddenEffectTags", &Self::_forbiddenEffectTags);
    type.Field("_useIntensity", &Self::_useIntensity);
    type.Field("_intensityWeakenedByTargetSize", &Self::_intensityWeakenedByTargetSize);
    type.Field("_direction", &Self::_direction);
    type.Field("_distanceMinForce", &Self::_distanceMinForce).AtLeast(0);
    type.Field("_distanceMaxForce", &Self::_distanceMaxForce).Above(0);
    type.Field("_speedMinForce", &Self::_speedMinForce).AtLeast(0);
    type.Field("_speedMaxForce", &Self::_speedMaxForce).Above(0);
    type.Field("_maxHeightMinForce", &Self::_maxHeightMinForce);
    type.Field("_maxHeightMaxForce", &Self::_maxHeightMaxForce);
    type.Field("_statsModifiers", &Self::_statsModifiers);
}

void ControlEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    if (_distanceMinForce > _distanceMaxForce) reader.Error("_distanceMinForce must not be above _distanceMaxForce");
}

float ControlEffect::DistanceToIntensity(float distance) const {
    if (distance < _distanceMinForce) return 0;
    // When both distances are equal, one of the two comparisons has already answered, so
    // InverseLerp never sees an empty range. From 2 to 6, a distance of 4 gives 0.5.
    return distance >= _distanceMaxForce ? 1 : InverseLerp(_distanceMinForce, _distanceMaxForce, distance);
}

float ControlEffect::SpeedToForce(float speed) const {
    // Maps the speed range onto -1 to 1: from 4 to 8, a speed of 6 is a force of 0.
    return speed > _speedMaxForce ? 1 : InverseLerp(_speedMinForce, _speedMaxForce, speed) * 2 - 1;
}

float ControlEffect::GetActualIntensity(GameCharacter& target, GameCharacter* source, int, float intensity) {
    if (_forbiddenEffectTags.Match(target.GetEffectTagMask(), false)) return -1;
    // A source that applies the effect to itself is not weakened by its own size.
    const bool isWeakened = _intensityWeakenedByTargetSize && source != &target;
    return isWeakened ? intensity * SizeFactor(target.Stats().Size()) : intensity;
}

// CharacterAreaHit::EndAffecting compares the time left with Infinity, which the largest finite
// float does not equal.
float ControlEffect::GetActualDuration(GameCharacter&, GameCharacter*, EffectState*, float) {
    // An area hit ends its endless effects when the target leaves it: a pull lets go then, and a push does not.
    return IsPull() ? Infinity : std::numeric_limits<float>::max();
}

EffectState* ControlEffect::OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state,
                                          float deltaIntensity, Vec3 origin, Vec3 direction, bool isStart) {
    // Only the first application adds the modifiers, matching the single cancel at the end. A
    // repeat would otherwise leave some behind.
    if (isStart) target.Stats().ApplyModifiers(_statsModifiers);
    // Without a source, the two source directions fall back on the origin and direction passed in.
    if (source && (_direction == DirectionType::SourcePush || _direction == DirectionType::SourcePull)) {
        origin = source->PositionCenter();
        direction = target.PositionCenter() - origin;
    }
    State* own = isStart ? &_statePool.Get() : dynamic_cast<State*>(state);
    if (!own) return state;
    // Start does not reset the altitude share or an endless flight, so the old movement must be
    // stopped first.
    if (!isStart) own->Stop();
    own->Start(*this, target, deltaIntensity, origin, direction);
    return own;
}

EffectState* ControlEffect::OnCancelEffect(GameCharacter& target, EffectState* state, float, bool isEnd) {
    // Losing part of the intensity changes nothing about a movement under way.
    if (!isEnd) return state;
    target.Stats().CancelModifiers(_statsModifiers);
    if (auto* own = dynamic_cast<State*>(state)) {
        // Stopped before its release, so the pool gets back a state without a target or a running
        // movement.
        own->Stop();
        _statePool.Release(*own);
    }
    return nullptr;
}

}  // namespace game
