/*
 * Subscribes to the carrier's PreKilled event and answers it a limited number of times: one effect
 * list goes to the carrier, the other to the killer, and the kill may be cancelled through the
 * event's flag. The work is done by a State, which the base class starts and stops with the stack;
 * it holds the count that is left. The trigger that uses up the count also ends the stack.
 */
#include "game/effects/triggers/PreKillTriggerEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/effects/kinds/GroupEffect.h"
#include "game/effects/kinds/StatsEffect.h"

namespace game {

using namespace engine;

namespace {

/// A dying character takes no healing hits, so only a stats bundle can keep it alive.
bool KeepsAlive(const Effect* effect) {
    // Recurses, so a bundle inside a group within a group is found too.
    if (const auto* group = dynamic_cast<const GroupEffect*>(effect)) {
        return std::ranges::any_of(group->Effects(), KeepsAlive);
    }
    const auto* stats = dynamic_cast<const StatsEffect*>(effect);
    if (!stats) return false;
    const StatsModifiers& bundle = stats->StatsModifiers();
    return bundle.Immortality || bundle.MaxHPAdd > 0 || bundle.MaxHPAddP > 0;
}

}  // namespace

class PreKillTriggerEffect::State : public Watcher {
public:
    explicit State(const PreKillTriggerEffect& effect) : _effect(effect) {}

private:
    void Start() override {
        _triggerLeft = _effect._maxTrigger;
        Carrier->PreKilled.Add(this, &State::OnPreKilled);
    }
    void Stop() override { Carrier->PreKilled.RemoveAll(this); }

    void OnPreKilled(GameCharacter& carrier, Vec3, GameCharacter* killer, bool& cancel) {
        if (Carrier != &carrier || _triggerLeft <= 0) return;
        // Counted before any effect is applied, so a kill that those effects set off in turn finds
        // this trigger already spent. With _maxTrigger at 1 the first call brings the count to 0
        // and is the last.
        const bool isLast = --_triggerLeft == 0;
        // Copied because the effects applied below can stop this watcher, which clears Source.
        GameCharacter* source = Source;
        AddEffects(&carrier, _effect._hitTargetEffects, source);
        AddEffects(killer, _effect._hitSourceEffects, source);
        if (_effect._cancelKill) cancel = true;
        if (isLast) EndStack(carrier, _effect);
    }

    const PreKillTriggerEffect& _effect;
    int _triggerLeft = 0;
};

void PreKillTriggerEffect::Describe(Type<PreKillTriggerEffect>& type) {
    using Self = PreKillTriggerEffect;
    type.Base<GenericEffect>();
    type.Field("_duration", &Self::_duration).Above(0);
    type.Field("_maxTrigger", &Self::_maxTrigger).AtLeast(1);
    type.Field("_cancelKill", &Self::_cancelKill);
    type.Field("_hitTargetEffects", &Self::_hitTargetEffects);
    type.Field("_hitSourceEffects", &Self::_hitSourceEffects);
}

void PreKillTriggerEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    ValidateEffects(_hitTargetEffects, "_hitTargetEffects", reader);
    ValidateEffects(_hitSourceEffects, "_hitSourceEffects", reader);
    if (_cancelKill && std::ranges::none_of(_hitTargetEffects, KeepsAlive, &EffectInfo::Effect)) {
        reader.Error("the carrier would die again at once: give it a StatsEffect with Immortality or more MaxHP");
    }
}

std::unique_ptr<TriggerEffect::Watcher> PreKillTriggerEffect::MakeWatcher() const {
    return std::make_unique<State>(*this);
}

}  // namespace game
