/*
 * Puts a bundle of stat modifiers on a character and takes it off again, either for as long as the
 * effect lasts or only while conditions hold. Without conditions, OnApplyEffect and OnCancelEffect
 * change the stats directly and keep no state. Otherwise a pooled State listens to the target's
 * events, or polls, and asks MeetsConditions whether the bundle should be on. PutOn, Rescale and
 * TakeOff must balance: what is taken off at the end has to equal what was put on plus the changes
 * since, or a remainder stays in the stats.
 */
#include "game/effects/kinds/StatsEffect.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/stats/HealthRatio.h"
#include "game/effects/kinds/EffectLists.h"
#include "game/run/Layer.h"

namespace game {

using namespace engine;

namespace {
// Room for one sphere query. It counts colliders, not characters, and the target's own may be
// among them.
constexpr int MaxCharactersInRange = 64;
}

/// Watches the conditions on one target, and puts the bundle on and off.
class StatsEffect::State : public EffectState {
public:
    void Start(const StatsEffect& effect, GameCharacter& target, float intensity) {
        _effect = &effect;
        _target = target;
        _intensity = intensity;
        // The conditions are then judged with the bundle already on, so a bundle that changes
        // health or barrier counts its own effect. If they fail even so, the next line takes it
        // off again.
        if (effect._checkConditionsAfterAddingEffect) SetActive(true);
        SetActive(effect.MeetsConditions(target));
        // The warm-up only counts after a pause.
        _meetsConditionsTime = _effectIsActive ? Time::Now() : NaN;

        // Subscribing comes after the first check, so stat changes made by that check do not call
        // Recheck on a half-started state.
        if (effect._removedWhenDamaged) target.PostHit.Add(this, &State::RemoveWhenDamaged);
        if (!effect._noStatsConditionsRequired) target.StatsChanged.Add(this, &State::Recheck);
        if (effect._requireNotDetected) target.DetectionChanged.Add(this, &State::Recheck);
        if (effect._removedWhenDetected) target.DetectionChanged.Add(this, &State::RemoveWhenDetected);
        if (!effect._noAbilitiesConditionRequired) target.ActionStepChanged.Add(this, &State::Recheck);
        // Polling covers what no event reports: range, movement and the end of a warm-up.
        if (effect._requireActiveUpdate) _activeUpdate = Routines::StartUnbound(*this, KeepChecking(), Phase::Slow);
    }

    // The total is kept up even while the bundle is off. With 2 stored and 1 added during a pause,
    // the next PutOn uses 3.
    void ChangeIntensity(float delta) {
        _intensity += delta;
        if (_effectIsActive) _effect->Rescale(*_target, delta);
    }

    // Handlers go first: a stat change made by taking the bundle off could otherwise reach Recheck
    // and put it back on. The target is cleared last, as SetActive still needs it, and from then
    // on its absence tells late handlers that this state has stopped.
    void Stop() {
        _target->PostHit.RemoveAll(this);
        _target->StatsChanged.RemoveAll(this);
        _target->DetectionChanged.RemoveAll(this);
        _target->ActionStepChanged.RemoveAll(this);
        _activeUpdate.Stop();
        SetActive(false);
        _target = nullptr;
    }

private:
    void SetActive(bool active) {
        // The flag changes before the stats do, so a Recheck raised in between sees the new value.
        // Leaving when nothing changes makes PutOn and TakeOff alternate, and the bundle is never
        // applied twice.
        if (std::exchange(_effectIsActive, active) == active) return;
        active ? _effect->PutOn(*_target, _intensity) : _effect->TakeOff(*_target, _intensity);
    }

    void Recheck() {
        // An earlier handler of the same event may have stopped this state.
        if (!_target) return;
        if (!_effect->MeetsConditions(*_target)) {
            _meetsConditionsTime = NaN;
        } else if (std::isnan(_meetsConditionsTime)) {
            // With a warm-up of 2, conditions that hold again at time 10 are due at 12. If they
            // fail at 11, the wait starts afresh. The time is set only once per spell, or each
            // check would push it back.
            _meetsConditionsTime = Time::Now() + _effect->_meetsConditionsWarmUp;
        }
        // Comparing with not-a-number gives false, so failed conditions are never due.
        const bool isDue = _meetsConditionsTime <= Time::Now();
        // Only a bundle that is on gets removed. An effect whose conditions have not held yet
        // stays and waits for them.
        if (_effectIsActive && !isDue && _effect->_notMeetingConditionsRemovesEffect) {
            // The removal may stop this state and return it to the pool, so nothing may touch its
            // members afterwards.
            _target->RemoveAllStackEffect(*_effect);
        } else {
            SetActive(isDue);
        }
    }

    Routine KeepChecking() {
        // Start has just checked the conditions, so the first poll can wait a frame.
        co_await NextFrame();
        // Once the target is cleared, inactive or disabled, the loop ends for good; only another
        // Start begins a new one.
        while (_target && _target->IsActiveAndEnabled()) {
            Recheck();
            co_await NextFrame();
        }
    }

    void RemoveWhenDamaged(GameCharacter& target, const HitResult& result, Vec3, GameCharacter*) {
        // After Stop the target is null and the comparison fails, so a late call does nothing. A
        // hit that deals 0 leaves the effect on.
        if (_target == &target && result.Damage() > 0) target.RemoveAllStackEffect(*_effect);
    }

    void RemoveWhenDetected(GameCharacter& target) {
        // The event reports a change in either direction, so the current value decides.
        if (_target == &target && target.IsDetectedByEnemies()) target.RemoveAllStackEffect(*_effect);
    }

    // Not owned: the effect also owns the pool that this state comes from.
    const StatsEffect* _effect = nullptr;
    Ref<GameCharacter> _target;
    float _intensity = 0;
    RoutineHandle _activeUpdate;
    /// When the warm-up is over; not-a-number while the conditions fail.
    float _meetsConditionsTime = NaN;
    // False whenever the state lies in the pool, as Stop switches the bundle off. Start relies on
    // that.
    bool _effectIsActive = false;
};

StatsEffect::StatsEffect() = default;
StatsEffect::~StatsEffect() = default;

void StatsEffect::Describe(Type<StatsEffect>& type) {
    using Self = StatsEffect;
    type.Base<GenericEffect>();
    type.Field("_intensity", &Self::_intensity);
    type.Field("_maxIntensity", &Self::_maxIntensity).Above(0);
    type.Field("_beforeHit", &Self::_beforeHit);
    type.Field("_duration", &Self::_duration);
    type.Field("_canBeResisted", &Self::_canBeResisted);
    type.Field("_removedWhenDamaged", &Self::_removedWhenDamaged);
    type.Field("_removedWhenDetected", &Self::_removedWhenDetected);
    type.Field("_checkConditionsAfterAddingEffect", &Self::_checkConditionsAfterAddingEffect);
    type.Field("_notMeetingConditionsRemovesEffect", &Self::_notMeetingConditionsRemovesEffect);
    type.Field("_hpRange", &Self::_hpRange);
    type.Field("_requireNotDetected", &Self::_requireNotDetected);
    type.Field("_requireFatigue", &Self::_requireFatigue);
    type.Field("_requireActiveBarrier", &Self::_requireActiveBarrier);
    type.Field("_requireDestroyedBarrier", &Self::_requireDestroyedBarrier);
    type.Field("_requireCasting", &Self::_requireCasting);
    type.Field("_requireNotCasting", &Self::_requireNotCasting);
    type.Field("_requireMoving", &Self::_requireMoving);
    type.Field("_requireNotMoving", &Self::_requireNotMoving);
    type.Field("_characterInRange", &Self::_characterInRange);
    type.Field("_characterNotInRange", &Self::_characterNotInRange);
    type.Field("_characterInRangeValue", &Self::_characterInRangeValue);
    type.Field("_characterInRangeCount", &Self::_characterInRangeCount);
    type.Field("_characterTeam", &Self::_characterTeam);
    type.Field("_requiredEffectTags", &Self::_requiredEffectTags);
    type.Field("_forbiddenEffectTags", &Self::_forbiddenEffectTags);
    type.Field("_meetsConditionsWarmUp", &Self::_meetsConditionsWarmUp).AtLeast(0);
    type.Field("_useModifierIntensityFactor", &Self::_useModifierIntensityFactor);
    type.Field("_statsModifiers", &Self::_statsModifiers);
    type.Field("_noConditionsRequired", &Self::_noConditionsRequired);
    type.Field("_noStatsConditionsRequired", &Self::_noStatsConditionsRequired);
    type.Field("_noAbilitiesConditionRequired", &Self::_noAbilitiesConditionRequired);
    type.Field("_usesCharacterRange", &Self::_usesCharacterRange);
    type.Field("_requireActiveUpdate", &Self::_requireActiveUpdate);
}

void StatsEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    const bool onRange = _characterInRange || _characterNotInRange;
    // These change without an event, so they need polling. The groups below each have an event
    // that a flag can switch off.
    const bool onClock = onRange || _requireMoving || _requireNotMoving || _meetsConditionsWarmUp > 0;
    const bool onStats = _hpRange != Vec2(0, 1) || _requireFatigue || _requireActiveBarrier || _requireDestroyedBarrier;
    const bool onActions = _requireCasting || _requireNotCasting;

    if (_noConditionsRequired) {
        // Required and forbidden tags are not listed, as GetActualIntensity tests them with or
        // without this flag.
        if (onClock || onStats || onActions || _requireNotDetected || _removedWhenDamaged || _removedWhenDetected) {
            reader.Error("_noConditionsRequired switches off this effect's conditions and removals: clear it");
        }
        return;
    }
    if (onRange && !_usesCharacterRange) reader.Error("a range condition needs _usesCharacterRange");
    // Polling tests the conditions again on every pass, so the event flags checked below no longer
    // matter.
    if (_requireActiveUpdate) return;
    if (onClock) reader.Error("no event tells of range, movement or the end of a warm-up: set _requireActiveUpdate");
    if (onStats && _noStatsConditionsRequired) reader.Error("its conditions need _noStatsConditionsRequired cleared");
    if (onActions && _noAbilitiesConditionRequired) {
        reader.Error("its conditions need _noAbilitiesConditionRequired cleared");
    }
}

bool StatsEffect::RemovesItself() const {
    // The three removals are carried out by State, so an effect that keeps none cannot remove
    // itself.
    return KeepsState() && (_removedWhenDamaged || _removedWhenDetected || _notMeetingConditionsRemovesEffect);
}

float StatsEffect::GetActualIntensity(GameCharacter& target, GameCharacter*, int, float intensity) {
    const std::uint32_t tags = target.GetEffectTagMask();
    // Tags decide only when the effect is applied. MeetsConditions does not read them, so later
    // tag changes neither pause nor remove it.
    return _requiredEffectTags.Match(tags, true) && !_forbiddenEffectTags.Match(tags, false) ? intensity : -1;
}

float StatsEffect::GetActualDuration(GameCharacter& target, GameCharacter*, EffectState*, float duration) {
    return _canBeResisted ? GetModifiedDuration(duration, target) : duration;
}

EffectState* StatsEffect::OnApplyEffect(GameCharacter& target, GameCharacter*, EffectState* state, float deltaIntensity,
                                        Vec3, Vec3, bool isStart) {
    if (_noConditionsRequired) {
        // The first application puts on the whole bundle, flags included; later ones only change
        // its numbers.
        isStart ? PutOn(target, deltaIntensity) : Rescale(target, deltaIntensity);
        return nullptr;
    }
    if (isStart) {
        State& started = _statePool.Get();
        started.Start(*this, target, deltaIntensity);
        return &started;
    }
    if (auto* own = dynamic_cast<State*>(state)) own->ChangeIntensity(deltaIntensity);
    return state;
}

EffectState* StatsEffect::OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) {
    if (_noConditionsRequired) {
        // The change arrives negative while TakeOff wants the amount itself: -3 at the end takes
        // off 3.
        isEnd ? TakeOff(target, -deltaIntensity) : Rescale(target, deltaIntensity);
        return nullptr;
    }
    auto* own = dynamic_cast<State*>(state);
    if (!own) return nullptr;
    if (!isEnd) {
        own->ChangeIntensity(deltaIntensity);
        return own;
    }
    // The last change is not needed here, as Stop takes off the total that the state has stored.
    // Release must come after it, or the pool would hand out a state that still listens.
    own->Stop();
    _statePool.Release(*own);
    return nullptr;
}

void StatsEffect::PutOn(GameCharacter& target, float intensity) const {
    // Without the factor the bundle counts once, however high the intensity. TakeOff has to make
    // the same choice to undo it.
    target.Stats().ApplyModifiers(_statsModifiers, _useModifierIntensityFactor ? intensity : 1);
}

void StatsEffect::TakeOff(GameCharacter& target, float intensity) const {
    target.Stats().CancelModifiers(_statsModifiers, _useModifierIntensityFactor ? intensity : 1);
}

void StatsEffect::Rescale(GameCharacter& target, float deltaIntensity) const {
    if (!_useModifierIntensityFactor) return;
    // PutOn has already set the flags and TakeOff clears them, so a change of intensity in between
    // must leave them alone.
    constexpr auto NumbersOnly = GameCharacterStats::FlagMode::Skip;
    if (deltaIntensity > 0) target.Stats().ApplyModifiers(_statsModifiers, deltaIntensity, NumbersOnly);
    // Going from 3 to 1 arrives as -2 and cancels 2. A change of 0 does nothing.
    if (deltaIntensity < 0) target.Stats().CancelModifiers(_statsModifiers, -deltaIntensity, NumbersOnly);
}

bool StatsEffect::MeetsConditions(GameCharacter& target) const {
    const float health = HealthRatio(target);
    if (health < _hpRange.x || health > _hpRange.y) return false;
    if (_requireNotDetected && target.IsDetectedByEnemies()) return false;
    if (_requireFatigue && !target.IsFatigued()) return false;
    if (_requireActiveBarrier && target.BP() < 1) return false;
    // A character whose maximum barrier is 0 has none to lose, so it does not count as destroyed.
    if (_requireDestroyedBarrier && (target.BP() > 0 || target.Stats().ActualMaxBP() == 0)) return false;
    // While casting, only _requireNotCasting can fail; otherwise only _requireCasting can. With
    // both set the conditions never hold. Movement below works alike.
    if (target.IsCasting() ? _requireNotCasting : _requireCasting) return false;
    if (target.IsMoving() ? _requireNotMoving : _requireMoving) return false;
    // The sphere query is the costly test, so it comes last and only when asked for.
    if (!_usesCharacterRange) return true;
    const bool hasCompany = CountCharactersInRange(target) >= _characterInRangeCount;
    // With a required count of 2, finding 3 fails _characterNotInRange and finding 1 fails
    // _characterInRange.
    return !(hasCompany ? _characterNotInRange : _characterInRange);
}

int StatsEffect::CountCharactersInRange(GameCharacter& target) const {
    const auto counts = [this](CharacterTeam team) {
        return static_cast<int>(_characterTeam) & static_cast<int>(team);
    };
    std::array<Collider*, MaxCharactersInRange> colliders;
    // The range is measured from the target's edge: a radius of 0.5 and a range of 3 search 3.5
    // around its centre.
    const int found = Physics::OverlapSphere(target.PositionCenter(), target.Stats().Radius + _characterInRangeValue,
                                             Layer::MaskCharacterPhysic(), colliders, Triggers::Ignore);
    int count = 0;
    for (const Collider* collider : std::span(colliders).first(found)) {
        const auto* other = collider->GetComponent<GameCharacter>();
        if (!other || other == &target) continue;
        // The team mask filters only these two teams; a character of another team passes both
        // lines.
        if (other->Stats().Team == GameCharacterTeam::Ally && !counts(CharacterTeam::Ally)) continue;
        if (other->Stats().Team == GameCharacterTeam::Enemy && !counts(CharacterTeam::Enemy)) continue;
        // An enemy of the target counts only while its own enemies detect it; others count either
        // way.
        if (other->IsDetectedByEnemies() || !other->IsEnemyOf(target)) ++count;
    }
    return count;
}

}  // namespace game
