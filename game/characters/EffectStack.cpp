/*
 * Tracks the timed applications of one effect on one character and tells the effect how much
 * intensity goes when they end. `Open` takes a stack from the pool, `AddElement` lists an
 * application, `UpdateTimer` and `RemoveAllElements` take applications back, and `Clear` or
 * `Release` returns the stack. Each release raises `_generation`, so a `Handle` taken before a
 * call into an effect shows afterwards whether the stack is still the same one.
 */
#include "game/characters/EffectStack.h"

#include <algorithm>

#include "game/effects/Effect.h"
#include "game/effects/visuals/HitFX.h"
#include "toolkit/pool/SimplePool.h"

namespace game {

using namespace engine;

namespace {

constexpr int PreloadedStacks = 50;
/// A total this close to 0 is what rounding left behind.
constexpr float NegligibleIntensity = 0.001f;

toolkit::SimplePool<GameCharacter::EffectStack>& EffectStackPool() {
    static auto pool = [] {
        toolkit::SimplePool<GameCharacter::EffectStack> made;
        made.Preload(PreloadedStacks);
        return made;
    }();
    return pool;
}

}  // namespace

GameCharacter::EffectStack& GameCharacter::EffectStack::Open(GameCharacter& target, game::Effect& effect,
                                                             GameCharacter* source) {
    // Called before a stack is taken, so whatever the effect does here cannot touch a half-filled
    // one.
    HitFX* fx = effect.OnAddFX(target, source);
    EffectStack& stack = EffectStackPool().Get();
    stack.Target = target;
    stack.Effect = effect;
    stack._fx = fx;
    stack._fxLife = fx ? fx->Life() : 0;
    target._effectStacks.push_back(&stack);
    // New tags can extend the cached mask, but `Release` has to reset it, because another stack
    // may share the removed tags.
    if (target._effectTagMask) *target._effectTagMask |= effect.Tags().Mask();
    return stack;
}

HitFX* GameCharacter::EffectStack::FX() const {
    // A changed life count means that the visual has been reused since this stack got it.
    return _fx && _fx->Life() == _fxLife && !_fx->AvailableAtPool() ? _fx.Get() : nullptr;
}

float GameCharacter::EffectStack::TimeLeft() const {
    const float timeLeft = _endTime - Time::Now();
    return timeLeft >= 0 ? timeLeft : -1;
}

void GameCharacter::EffectStack::AddElement(float duration, float intensity, Object* source) {
    const float stopTime = Time::Now() + duration;
    // A short application never pulls the end forward: at time 10, 5 seconds and then 2 leave it
    // at 15, though the second is listed first.
    _endTime = std::max(_endTime, stopTime);
    _totalIntensity += intensity;
    _items.insert(std::ranges::upper_bound(_items, stopTime, {}, &Item::StopTime), {stopTime, source, intensity});
}

void GameCharacter::EffectStack::UpdateTimer() {
    const Handle self(*this);
    // The handle is tested first, as `_items` may already belong to a new owner.
    const auto hasExpiredItem = [&] { return self.Get() && !_items.empty() && _items.front().StopTime < Time::Now(); };
    if (!hasExpiredItem()) return;

    const auto scope = Target->StatsChanger();
    while (hasExpiredItem()) {
        const float intensity = _items.front().Intensity;
        // Erased before `TakeBack`, which ends the stack when it finds the list empty.
        _items.erase(_items.begin());
        TakeBack(intensity, false);
    }
}

void GameCharacter::EffectStack::RemoveAllElements(const Object* source) {
    float removed = 0;
    std::erase_if(_items, [&](const Item& item) {
        if (item.Source.Get() != source) return false;
        removed += item.Intensity;
        return true;
    });
    TakeBack(removed, true);
}

// With a cap of 10 and a total of 14, taking back 6 gives a delta of 4 - 6 = -2, as the effect
// falls from 10 to 8. Taking back 3 gives 0, and an expiry then skips the cancel.
void GameCharacter::EffectStack::TakeBack(float intensity, bool alwaysCancels) {
    if (_items.empty() || _totalIntensity - intensity < NegligibleIntensity) return RemoveAllElements();

    // The part of the total above the cap was never applied, so it is not taken back.
    const float delta = std::min(std::max(_totalIntensity - Effect->MaxIntensity(), 0.f) - intensity, 0.f);
    _totalIntensity -= intensity;
    if (!Effect->IsCancellable() || (delta == 0 && !alwaysCancels)) return;
    const Handle self(*this);
    EffectState* state = Effect->OnCancelEffect(*Target, State, delta, false);
    if (self.Get()) State = state;
}

void GameCharacter::EffectStack::RemoveAllElements() {
    if (!Target) return;
    const auto scope = Target->StatsChanger();
    const Handle self(*this);
    _items.clear();
    // The flag lets the last cancel run once: if the effect calls back into this method, the inner
    // call goes on to `Clear`, and the outer one then finds its handle void.
    if (!std::exchange(_isEnding, true) && Effect && Effect->IsCancellable()) {
        Effect->OnCancelEffect(*Target, State, -std::min(_totalIntensity, Effect->MaxIntensity()), true);
    }
    if (self.Get()) Clear();
}

void GameCharacter::EffectStack::Clear() {
    GameCharacter* target = Target;
    if (!target) return;
    game::Effect* effect = Effect;
    HitFX* fx = FX();
    // Released first, so `OnRemoveFX` meets a character without this stack; hence the copies
    // above.
    Release();
    if (effect) effect->OnRemoveFX(fx, *target, nullptr);
}

void GameCharacter::EffectStack::Release() {
    std::erase(Target->_effectStacks, this);
    Target->_effectTagMask.reset();
    Target = nullptr;
    Effect = nullptr;
    State = nullptr;
    _fx = nullptr;
    _items.clear();
    _endTime = -Infinity;
    _totalIntensity = 0;
    _isEnding = false;
    ++_generation;
    EffectStackPool().Release(*this);
}

}  // namespace game
