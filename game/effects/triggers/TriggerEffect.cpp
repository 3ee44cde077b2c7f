/*
 * Runs the life of the watchers: the first application takes one from the pool and starts it,
 * further ones only call Reapply, and the end of the stack stops it and puts it back.
 */
#include "game/effects/triggers/TriggerEffect.h"

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

EffectState* TriggerEffect::OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float, Vec3,
                                          Vec3, bool isStart) {
    if (!isStart) {
        if (auto* watcher = dynamic_cast<Watcher*>(state)) watcher->Reapply();
        return state;
    }
    // The watcher stays owned by _watchers for good; the pool only lists the idle ones.
    if (_statePool.empty()) _statePool.push_back(_watchers.emplace_back(MakeWatcher()).get());
    Watcher* watcher = _statePool.back();
    _statePool.pop_back();
    watcher->Carrier = target;
    watcher->Source = source;
    watcher->Start();
    return watcher;
}

EffectState* TriggerEffect::OnCancelEffect(GameCharacter&, EffectState* state, float, bool isEnd) {
    auto* watcher = dynamic_cast<Watcher*>(state);
    if (!watcher || !isEnd) return watcher;
    watcher->Stop();
    // Cleared after Stop, which still needs Carrier to unsubscribe.
    watcher->Carrier = watcher->Source = nullptr;
    _statePool.push_back(watcher);
    return nullptr;
}

}  // namespace game
