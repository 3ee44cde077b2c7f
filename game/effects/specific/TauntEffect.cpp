/*
 * Makes a character attack whoever applied the effect, with a pooled State holding what one
 * application needs. GetActualIntensity decides whether a source may taunt the target.
 * OnApplyEffect then starts the state if there is none and hands it the source, and OnCancelEffect
 * stops it and returns it to the pool at the end. In between, the state listens to its source and
 * removes the effect once the target can no longer target that source.
 */
#include "game/effects/specific/TauntEffect.h"

#include "game/characters/EffectStack.h"

namespace game {

using namespace engine;

/// Keeps one target on its taunter.
class TauntEffect::State : public EffectState {
public:
    GameCharacter* Source() const { return _source; }

    void Start(const TauntEffect& effect, GameCharacter& target) {
        _effect = &effect;
        _target = target;
        target.Stats().ApplyModifiers(effect._statsModifiers);
    }

    void SetSource(GameCharacter& source) {
        if (_source == &source) return;
        // The old source's listeners must come off before _source changes, because SourceEvents
        // reads the events from it.
        ForgetSource();
        _source = source;
        {
            // The effect's modifiers can mark the target as controlled, so the attack order is
            // given under a one-time allowance.
            const auto allowance = _target->AllowControl().Once();
            _target->Attack(source);
        }
        for (auto* event : SourceEvents()) event->Add(this, &State::OnSourceChanged);
    }

    void Stop() {
        ForgetSource();
        _target->Stats().CancelModifiers(_effect->_statsModifiers);
        const auto allowance = _target->AllowControl().Once();
        _target->Stop(false);
        _target = nullptr;
    }

private:
    std::array<Event<GameCharacter&>*, 3> SourceEvents() const {
        return {&_source->DetectionChanged, &_source->StatsChanged, &_source->StateChanged};
    }

    void ForgetSource() {
        if (_source) {
            for (auto* event : SourceEvents()) event->RemoveAll(this);
        }
        _source = nullptr;
    }

    void OnSourceChanged(GameCharacter& source) {
        if (_source == &source && _target && !_target->CanTarget(source, true)) _target->RemoveAllStackEffect(*_effect);
    }

    const TauntEffect* _effect = nullptr;
    Ref<GameCharacter> _target;
    Ref<GameCharacter> _source;
};

TauntEffect::TauntEffect() = default;
TauntEffect::~TauntEffect() = default;

void TauntEffect::Describe(Type<TauntEffect>& type) {
    type.Base<Effect>();
    type.Field("_duration", &TauntEffect::_duration);
    type.Field("_statsModifiers", &TauntEffect::_statsModifiers);
}

float TauntEffect::GetActualIntensity(GameCharacter& target, GameCharacter* source, int, float) {
    const GameCharacter::EffectStack* stack = target.GetEffectStack(*this);
    // While A holds the taunt, B gets isTakeOver true and A gets false. With no taunt held it is
    // false too.
    const auto* held = stack ? dynamic_cast<State*>(stack->State) : nullptr;
    // A taunted character counts as controlled, which must not keep another taunter off.
    const bool isTakeOver = held && held->Source() != source;
    return source && target.CanTarget(*source, isTakeOver) ? 1 : -1;
}

EffectState* TauntEffect::OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float, Vec3,
                                        Vec3, bool) {
    auto* own = dynamic_cast<State*>(state);
    if (!source) return own;
    if (!own) {
        own = &_statePool.Get();
        own->Start(*this, target);
    }
    own->SetSource(*source);
    return own;
}

EffectState* TauntEffect::OnCancelEffect(GameCharacter&, EffectState* state, float, bool isEnd) {
    auto* own = dynamic_cast<State*>(state);
    // A partial cancel keeps the state, so the taunt and its modifiers last until the real end.
    if (!own || !isEnd) return own;
    own->Stop();
    _statePool.Release(*own);
    return nullptr;
}

}  // namespace game
