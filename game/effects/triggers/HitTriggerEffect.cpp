/*
 * Counts the hits its carrier receives and triggers when enough of them come in a row. OnPreHit
 * does the counting, applies the first phase of effects and switches the stat modifiers on, so
 * that they are in place for that hit. OnPostHit checks how the hit turned out, applies the second
 * phase and switches them off again. The two are linked by _hasTriggered, and _triggerLeft limits
 * how often this can happen.
 */
#include "game/effects/triggers/HitTriggerEffect.h"

#include "engine/core/Log.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/stats/HealthRatio.h"

namespace game {

using namespace engine;

class HitTriggerEffect::State : public Watcher {
public:
    explicit State(const HitTriggerEffect& effect) : _effect(effect) {}

private:
    static constexpr int Unlimited = -1;

    void Start() override {
        // A count below 1 means no limit, kept as -1 so that it differs from 0, which means used
        // up.
        _triggerLeft = _effect._triggerCount >= 1 ? _effect._triggerCount : Unlimited;
        _hasTriggered = false;
        _hitCount = 0;
        // Minus infinity makes the first hit start a new count and lets the first trigger pass any
        // finite cooldown.
        _latestTriggerTime = _latestHitTime = -Infinity;
        _latestHitSource = nullptr;
        Carrier->PreHit.Add(this, &State::OnPreHit);
        Carrier->PostHit.Add(this, &State::OnPostHit);
    }

    // With a count of 2 and a maximum of 5, applying it again takes 2 to 4 and then to 5. With a
    // count of 0, unlimited stays -1.
    void Reapply() override { _triggerLeft = std::min(_triggerLeft + _effect._triggerCount, _effect._maxTriggerCount); }

    void Stop() override {
        Carrier->PreHit.RemoveAll(this);
        Carrier->PostHit.RemoveAll(this);
        SetModifiers(false);
    }

    void OnPreHit(GameCharacter& carrier, HitInfo&, Vec3, GameCharacter* attacker) {
        if (Carrier != &carrier) return;
        // The gap is measured from the previous hit, not from the first: with an interval of 2,
        // hits at 0, 1.5 and 3 seconds count as three in a row.
        const bool isLate = Time::Now() - _latestHitTime > _effect._hitInterval;
        if (isLate || (_effect._hitCountSameSource && _latestHitSource != attacker)) _hitCount = 0;
        _latestHitTime = Time::Now();
        _latestHitSource = attacker;
        // If enough hits have come but CanTrigger refuses, the count is kept, so the next hit in
        // time tries again without starting over.
        if (++_hitCount < _effect._hitCount || !CanTrigger(carrier)) return;

        Log::Info("prehit trigger");
        _hasTriggered = true;
        _hitCount = 0;
        _latestTriggerTime = Time::Now();
        // Only a positive number goes down, which leaves unlimited at -1.
        if (_triggerLeft > 0) --_triggerLeft;
        Apply(carrier, attacker, HitPhase::BeforeHit);
        // The effects just applied may have ended this one, so the carrier is checked again before
        // it gets modifiers.
        if (Carrier == &carrier) SetModifiers(true);
    }

    bool CanTrigger(const GameCharacter& carrier) const {
        // A limit of 1 switches the health condition off. With 0.3 the carrier must be at 30%
        // health or less.
        if (_effect._hpBelowPercent < 1 && HealthRatio(carrier) > _effect._hpBelowPercent) return false;
        if (_effect._requireBP && (carrier.Stats().ActualMaxBP() <= 0 || carrier.BP() <= 0)) return false;
        // Comparing with 0 lets both a positive number and unlimited pass.
        return _triggerLeft != 0 && Time::Now() - _latestTriggerTime >= _effect._cooldown;
    }

    void OnPostHit(GameCharacter& carrier, const HitResult& result, Vec3, GameCharacter* attacker) {
        if (Carrier != &carrier || !_hasTriggered) return;
        if (_effect._requireBlock && result.Detail != HitResultDetail::Blocked) return;
        if (_effect._requireDodge && result.Detail != HitResultDetail::Missed) return;
        if (_effect._requireBreakBarrier && result.Barrier != HitBarrier::BreakBarrier) return;

        Log::Info("posthit trigger");
        _hasTriggered = false;
        Apply(carrier, attacker, HitPhase::AfterHit);
        // The same check as before the hit: the effects may have ended the watch, and there would
        // be no carrier to clean up.
        if (Carrier != &carrier) return;
        SetModifiers(false);
        // Removal waits until here, so the last trigger still gets its effects after the hit.
        if (_triggerLeft == 0) carrier.RemoveAllStackEffect(_effect);
    }

    void Apply(GameCharacter& carrier, GameCharacter* attacker, HitPhase phase) {
        // Read once before either list is applied, so both get the same source even if the first
        // list ends this effect.
        GameCharacter* source = Source;
        AddEffects(&carrier, _effect._hitTargetEffects, source, phase);
        AddEffects(attacker, _effect._hitSourceEffects, source, phase);
    }

    void SetModifiers(bool on) {
        // Does nothing if the modifiers are already in the wanted state, so Stop can switch them
        // off after OnPostHit without cancelling them twice.
        if (std::exchange(_hasModifiers, on) == on) return;
        GameCharacterStats& stats = Carrier->Stats();
        on ? stats.ApplyModifiers(_effect._hitStatsModifiers) : stats.CancelModifiers(_effect._hitStatsModifiers);
    }

    const HitTriggerEffect& _effect;
    bool _hasTriggered = false;
    bool _hasModifiers = false;
    int _triggerLeft = 0;
    int _hitCount = 0;
    float _latestTriggerTime = -Infinity;
    float _latestHitTime = -Infinity;
    Ref<GameCharacter> _latestHitSource;
};

void HitTriggerEffect::Describe(Type<HitTriggerEffect>& type) {
    using Self = HitTriggerEffect;
    type.Base<GenericEffect>();
    type.Field("_duration", &Self::_duration).Above(0);
    type.Field("_triggerCount", &Self::_triggerCount);
    type.Field("_maxTriggerCount", &Self::_maxTriggerCount);
    type.Field("_hitCount", &Self::_hitCount);
    type.Field("_hitCountSameSource", &Self::_hitCountSameSource);
    type.Field("_hitInterval", &Self::_hitInterval).Above(0);
    type.Field("_cooldown", &Self::_cooldown);
    type.Field("_hpBelowPercent", &Self::_hpBelowPercent).Between(0, 1);
    type.Field("_requireBP", &Self::_requireBP);
    type.Field("_requireBlock", &Self::_requireBlock);
    type.Field("_requireDodge", &Self::_requireDodge);
    type.Field("_requireBreakBarrier", &Self::_requireBreakBarrier);
    type.Field("_hitTargetEffects", &Self::_hitTargetEffects);
    type.Field("_hitSourceEffects", &Self::_hitSourceEffects);
    type.Field("_hitStatsModifiers", &Self::_hitStatsModifiers);
}

void HitTriggerEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    ValidateEffects(_hitTargetEffects, "_hitTargetEffects", reader);
    ValidateEffects(_hitSourceEffects, "_hitSourceEffects", reader);
    // Reapply caps at the maximum: with a count of 3 and a maximum of 2, it would cut 3 left down
    // to 2.
    if (_maxTriggerCount < _triggerCount) {
        reader.Error("applying it again would take triggers away: raise _maxTriggerCount to _triggerCount or more");
    }
}

std::unique_ptr<TriggerEffect::Watcher> HitTriggerEffect::MakeWatcher() const {
    return std::make_unique<State>(*this);
}

}  // namespace game
