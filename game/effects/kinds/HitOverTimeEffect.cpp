/*
 * Deals a changing total to a target in evenly timed hits. GetActualIntensity turns one
 * application into its total; the first application takes a State from the pool and starts its
 * routine, and later ones only add to that State. Each tick reads the current total, so a change
 * counts from the next tick on. When the effect ends, the routine is stopped before the State goes
 * back to the pool.
 */
#include "game/effects/kinds/HitOverTimeEffect.h"

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

namespace {
constexpr float TickTolerance = 0.00001f;
}

/// Ticks on one target.
class HitOverTimeEffect::State : public EffectState {
public:
    void Start(const HitOverTimeEffect& effect, GameCharacter& target, GameCharacter* source) {
        _hitValue = 0;
        LatestTickTime = Time::Now();
        _ticks = Routines::StartUnbound(*this, Tick(effect, target, source), Phase::Physics);
    }
    void Stop() { _ticks.Stop(); }
    void Add(float hitValue) { _hitValue += RoundToInt(hitValue); }

    float LatestTickTime = -Infinity;

private:
    // The references are taken by value, so they live in the coroutine's own frame while it is
    // suspended.
    Routine Tick(Ref<const HitOverTimeEffect> effect, Ref<GameCharacter> target, Ref<GameCharacter> source) {
        const float interval = effect->_tickInterval;
        // Duration 5 and interval 1 give 6, so a total of 100 makes ticks of 16, as the division
        // below drops the remainder. In 64 bits the added 1 cannot overflow.
        const std::int64_t tickCount = std::int64_t{ToInt(effect->_duration / interval)} + 1;
        for (float timeLeft = interval;;) {
            co_await NextFrame();
            if (!target) co_return;
            timeLeft -= Time::Delta();
            // A remainder below the tolerance counts as elapsed, so a float error does not put the
            // tick off by a step.
            if (timeLeft >= TickTolerance) continue;
            // Adding the interval keeps the overshoot: with -0.01 left and an interval of 0.5, the
            // next wait is 0.49.
            timeLeft += interval;
            // It waits out a spawn or a death that is cancelled. The hit comes last, as it may stop this state.
            if (!target->IsAlive()) continue;
            LatestTickTime = Time::Now();
            const int value = std::max(1, ToInt(static_cast<double>(_hitValue / tickCount)));
            target->ApplyHit(value, 0, effect->_hitElement, 0, source, true);
        }
    }

    /// The total of the applications that still last.
    std::int64_t _hitValue = 0;
    RoutineHandle _ticks;
};

HitOverTimeEffect::HitOverTimeEffect() = default;
HitOverTimeEffect::~HitOverTimeEffect() = default;

void HitOverTimeEffect::Describe(Type<HitOverTimeEffect>& type) {
    using Self = HitOverTimeEffect;
    type.Base<GenericEffect>();
    type.Field("_hitValueBase", &Self::_hitValueBase);
    type.Field("_hitValueAttackPowerRatio", &Self::_hitValueAttackPowerRatio);
    type.Field("_hitValueDamageRatio", &Self::_hitValueDamageRatio);
    type.Field("_hitElement", &Self::_hitElement);
    type.Field("_tickInterval", &Self::_tickInterval).Above(0);
    type.Field("_duration", &Self::_duration);
}

void HitOverTimeEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    if (!std::isfinite(_duration) || _duration < _tickInterval) {
        reader.Error("the total is spread over _duration: make it finite, and at least one _tickInterval");
    }
    if (_hitValueBase <= 0 && _hitValueAttackPowerRatio <= 0 && _hitValueDamageRatio <= 0) {
        reader.Error("it deals nothing: give it a _hitValueBase or one of the two ratios");
    }
}

float HitOverTimeEffect::GetActualIntensity(GameCharacter&, GameCharacter* source, int damage, float intensity) {
    const int attackPower = source ? source->Stats().ActualAttackPower() : 0;
    // Attack power 100 at ratio 0.5, base 10 and damage 50 at ratio 0.2 make 70, which is then
    // scaled by the intensity.
    return (_hitValueAttackPowerRatio * attackPower + _hitValueBase + _hitValueDamageRatio * damage) * intensity;
}

float HitOverTimeEffect::GetActualDuration(GameCharacter& target, GameCharacter*, EffectState* state, float duration) {
    const auto* own = dynamic_cast<State*>(state);
    // With 0.3 seconds since the latest tick, 5 seconds become 5.3. Without a state nothing is
    // added.
    return GetModifiedDuration(duration, target) + (own ? Time::Now() - own->LatestTickTime : 0);
}

EffectState* HitOverTimeEffect::OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state,
                                              float deltaIntensity, Vec3, Vec3, bool) {
    auto* own = dynamic_cast<State*>(state);
    if (!own) {
        own = &_statePool.Get();
        own->Start(*this, target, source);
    }
    // This must follow Start, which clears the total. The routine waits a frame before it reads
    // the sum.
    own->Add(deltaIntensity);
    return own;
}

EffectState* HitOverTimeEffect::OnCancelEffect(GameCharacter&, EffectState* state, float deltaIntensity, bool isEnd) {
    auto* own = dynamic_cast<State*>(state);
    if (!own) return nullptr;
    if (!isEnd) {
        // The change is added, not subtracted, so a lapsing application has to arrive as a
        // negative number.
        own->Add(deltaIntensity);
        return own;
    }
    own->Stop();
    _statePool.Release(*own);
    return nullptr;
}

}  // namespace game
