#pragma once

#include "game/effects/GenericEffect.h"
#include "game/effects/kinds/EffectLists.h"

namespace game {

/// The base of the lasting effects that apply other effects when something happens to their carrier.
/// It starts one watcher for each carrier, and stops it when the stack ends.
class TriggerEffect : public GenericEffect {
public:
    bool KeepsState() const override { return true; }
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) final;
    EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) final;

protected:
    class Watcher : public EffectState {
    public:
        virtual void Start() = 0;
        virtual void Reapply() {}
        virtual void Stop() = 0;

        /// Null once it is stopped. Any effect that it applies can stop it, so a handler checks this before going on.
        engine::Ref<GameCharacter> Carrier;
        /// Of the first application; credited with all that the trigger applies.
        engine::Ref<GameCharacter> Source;
    };

    virtual std::unique_ptr<Watcher> MakeWatcher() const = 0;

private:
    std::vector<std::unique_ptr<Watcher>> _watchers;
    std::vector<Watcher*> _statePool;
};

}  // namespace game
