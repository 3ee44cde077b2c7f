/*
 * Applies two lists of effects at a fixed interval, one to the carrier and one to the source. The
 * watcher's Start launches a routine that does the waiting and applying, and Stop ends it through
 * its handle.
 */
#include "game/effects/triggers/AutoTriggerEffect.h"

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

class AutoTriggerEffect::State : public Watcher {
public:
    explicit State(const AutoTriggerEffect& effect) : _effect(effect) {}

private:
    void Start() override { _timer = Routines::StartUnbound(*this, Run(Carrier, Source)); }
    void Stop() override { _timer.Stop(); }

    // Carrier and source are passed by value, so the routine holds its own references across the
    // waits.
    Routine Run(Ref<GameCharacter> carrier, Ref<GameCharacter> source) {
        // With a warm-up of 2 and an interval of 5 the effects come at 2, 7 and 12 seconds; with 0
        // or less, at 0, 5 and 10.
        if (_effect._warmUp > 0) co_await Seconds(_effect._warmUp);
        // Checked again after each wait: the routine ends for good once the carrier is gone or
        // inactive.
        while (carrier && carrier->IsActiveAndEnabled()) {
            AddEffects(carrier, _effect._targetEffects, source);
            AddEffects(source, _effect._sourceEffects, source);
            co_await Seconds(_effect._interval);
        }
    }

    const AutoTriggerEffect& _effect;
    RoutineHandle _timer;
};

void AutoTriggerEffect::Describe(Type<AutoTriggerEffect>& type) {
    using Self = AutoTriggerEffect;
    type.Base<GenericEffect>();
    type.Field("_duration", &Self::_duration).Above(0);
    type.Field("_warmUp", &Self::_warmUp);
    type.Field("_interval", &Self::_interval).Above(0);
    type.Field("_targetEffects", &Self::_targetEffects);
    type.Field("_sourceEffects", &Self::_sourceEffects);
}

void AutoTriggerEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    ValidateEffects(_targetEffects, "_targetEffects", reader);
    ValidateEffects(_sourceEffects, "_sourceEffects", reader);
}

std::unique_ptr<TriggerEffect::Watcher> AutoTriggerEffect::MakeWatcher() const {
    return std::make_unique<State>(*this);
}

}  // namespace game
