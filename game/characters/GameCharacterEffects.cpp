/*
 * Applies, stacks, times and removes the effects on a character, and keeps the levels of its
 * passives. An instant effect acts once and leaves no stack; a lasting one joins the open stack of
 * the same Effect object or opens a new one. Timers, removal by mask and clearing walk the stacks
 * through handles, since a callback may clear stacks on the way. AddEffect works inside a
 * StatsChanger scope, at whose end listeners may react. Passives send their effects through the
 * same AddEffect.
 */
#include <algorithm>
#include <memory_resource>

#include "game/characters/EffectStack.h"
#include "game/characters/actions/GameCharacterAction.h"
#include "game/effects/Effect.h"
#include "game/effects/visuals/HitFX.h"
#include "game/run/GameData.h"

namespace game {

using namespace engine;

/// Walks the stacks as they stood, and skips those that were cleared on the way.
template <class Action>
void GameCharacter::ForEachStack(bool backward, Action&& action) {
    // Room for 64 handles without a heap allocation. It is not a limit: with more stacks, the
    // reserve below makes the resource fetch a larger block from the default memory resource.
    constexpr std::size_t UsualCount = 64;
    alignas(EffectStack::Handle) std::byte memory[UsualCount * sizeof(EffectStack::Handle)];
    std::pmr::monotonic_buffer_resource resource(memory, sizeof memory);
    std::pmr::vector<EffectStack::Handle> handles(&resource);
    handles.reserve(_effectStacks.size());
    for (EffectStack* stack : _effectStacks) handles.emplace_back(*stack);
    if (backward) std::ranges::reverse(handles);

    for (const EffectStack::Handle& handle : handles) {
        if (EffectStack* stack = handle.Get()) action(*stack);
    }
}

bool GameCharacter::AddEffect(Effect& effect, Object* source, float intensity, float duration, int damage,
                              Vec3 forcePositionOrigin, Vec3 forcePositionDirectionVector) {
    return AddEffect({&effect, intensity, duration}, source, damage, forcePositionOrigin, forcePositionDirectionVector);
}

bool GameCharacter::AddEffect(const EffectInfo& effectInfo, Object* source, int damage, Vec3 forcePositionOrigin,
                              Vec3 forcePositionDirectionVector) {
    if (!effectInfo.Effect()) return false;
    Effect& effect = *effectInfo.Effect();
    // A positive intensity or duration on the effect itself wins over the one in effectInfo. Asked
    // for at 5, an effect with intensity 0 starts from 5 and one with intensity 3 starts from 3.
    const float askedIntensity = effect.Intensity() > 0 ? effect.Intensity() : effectInfo.Intensity();
    const float askedDuration = effect.Duration() > 0 ? effect.Duration() : effectInfo.Duration();
    auto* sourceCharacter = dynamic_cast<GameCharacter*>(source);
    const auto apply = [&](EffectState* state, float delta, bool isStart) {
        return effect.OnApplyEffect(*this, sourceCharacter, state, delta, forcePositionOrigin,
                                    forcePositionDirectionVector, isStart);
    };

    const float intensity = effect.GetActualIntensity(*this, sourceCharacter, damage, askedIntensity);
    // The negated comparison refuses NaN along with zero and negative values.
    if (!(intensity > 0)) return false;

    if (effect.IsInstant()) {
        const auto scope = StatsChanger();
        EffectState* state = apply(nullptr, std::min(intensity, effect.MaxIntensity()), true);
        effect.OnRemoveFX(effect.OnAddFX(*this, sourceCharacter), *this, sourceCharacter);
        if (effect.IsCancellable()) effect.OnCancelEffect(*this, state, -intensity, true);
        return true;
    }

    EffectStack* stack = GetEffectStack(effect);
    const bool isStart = !stack;
    const float duration =
        effect.GetActualDuration(*this, sourceCharacter, stack ? stack->State : nullptr, askedDuration);
    if (!(duration > 0)) return false;
    // Opened only after intensity and duration have passed their tests, so a refused effect leaves
    // no empty stack behind.
    if (isStart) stack = &EffectStack::Open(*this, effect, sourceCharacter);

    // The application is recorded inside the scope, since a listener at its end may remove the stack.
    const auto scope = StatsChanger();
    const EffectStack::Handle handle(*stack);
    // The part of the intensity that still fits under the maximum. With a maximum of 10, a total
    // of 8 and an intensity of 5, delta is 2, while the element added below records the full 5. A
    // stack already over its maximum gets 0, not a negative delta.
    const float delta = std::max(std::min(effect.MaxIntensity() - stack->TotalIntensity(), intensity), 0.f);
    EffectState* state = apply(stack->State, delta, isStart);
    // OnApplyEffect may have cleared the stack, which leaves the handle empty; the old pointer
    // must not be used then. The effect still counts as applied.
    if (handle.Get()) {
        stack->State = state;
        stack->AddElement(duration, intensity, source);
    }
    return true;
}

GameCharacter::EffectStack* GameCharacter::GetEffectStack(const Effect& effect) const {
    for (EffectStack* stack : _effectStacks) {
        // A stack that is ending does not count, so adding its effect again opens a fresh one
        // beside it.
        if (stack->Effect == &effect && !stack->IsEnding()) return stack;
    }
    return nullptr;
}

float GameCharacter::GetEffectTimeLeft(const Effect& effect) const {
    const EffectStack* stack = GetEffectStack(effect);
    return stack ? stack->TimeLeft() : -1;
}

std::uint32_t GameCharacter::GetEffectTagMask() const {
    // The cache covers the stacks alone. Tags of the current action and of fatigue are added to a
    // copy below, so they can come and go without making the cache stale.
    if (!_effectTagMask) {
        _effectTagMask = 0;
        for (const EffectStack* stack : _effectStacks) *_effectTagMask |= stack->Effect->Tags().Mask();
    }
    std::uint32_t mask = *_effectTagMask;
    if (IsExecutingAction()) mask |= _currentAction->ExecutionEffectTagsMask();
    if (_isFatigued) mask |= GameData::Instance().FatigueEffectTag().ID();
    return mask;
}

bool GameCharacter::RemoveEffect(const Effect& effect, const Object* source) {
    EffectStack* stack = IsAlive() ? GetEffectStack(effect) : nullptr;
    if (!stack) return false;
    const auto scope = StatsChanger();
    stack->RemoveAllElements(source);
    // True means that a stack of the effect was found, not that it held an element from this
    // source.
    return true;
}

bool GameCharacter::RemoveAllStackEffect(const Effect& effect) {
    EffectStack* stack = IsAlive() ? GetEffectStack(effect) : nullptr;
    if (!stack) return false;
    stack->RemoveAllElements();
    return true;
}

void GameCharacter::RemoveAllStackEffect(std::uint32_t mask) {
    ForEachStack(false, [&](EffectStack& stack) {
        if ((stack.Effect->Tags().Mask() & mask) != 0) stack.RemoveAllElements();
    });
}

void GameCharacter::ClearEffects(bool characterUnspawn) {
    // Goes from the last stack to the first. On unspawn the FX nodes are detached from their
    // parent before the elements go.
    ForEachStack(true, [&](EffectStack& stack) {
        if (characterUnspawn && stack.FX()) stack.FX()->GetNode().SetParent(nullptr);
        stack.RemoveAllElements();
    });
    Stats().ResetModifiers();
    // The character's own bundles went with the reset, and must not be cancelled later.
    _isUnstucking = false;
    _fatigueStatsModifiers = nullptr;
}

void GameCharacter::UpdateEffects() {
    if ((_effectUpdateTimeLeft -= Time::Delta()) > 0) return;
    // Adding the interval instead of setting it keeps the overshoot: a timer that ends at -0.02
    // makes the next wait 0.02 shorter, so the average pace holds.
    _effectUpdateTimeLeft += EffectUpdateInterval;
    ForEachStack(false, [](EffectStack& stack) { stack.UpdateTimer(); });
}

void GameCharacter::ApplyPassiveEffects() {
    if (_state != GameCharacterState::Spawning || !GetNode().IsActiveInHierarchy()) return;
    const auto scope = StatsChanger();
    ClearEffects(false);
    const std::vector<PassiveInfo>& passives = Stats().Passives;
    // Walks by index and reads the size again on each turn, because an effect may change the list
    // of passives and would invalidate iterators.
    for (std::size_t i = 0; i < passives.size(); ++i) {
        if (!passives[i].IsEmpty()) AddEffect(passives[i].GetEffectInfo(), this);
    }
}

int GameCharacter::GetPassiveLevel(const Passive& passive) const {
    const auto slot = std::ranges::find(Stats().Passives, &passive, &PassiveInfo::Passive);
    return slot == Stats().Passives.end() ? 0 : slot->Level();
}

void GameCharacter::SetPassiveLevel(Passive& passive, int level) {
    PassiveInfo wanted(passive);
    wanted.SetLevel(level);
    const EffectInfo effect = wanted.GetEffectInfo();

    if (const int oldLevel = GetPassiveLevel(passive); oldLevel == 0) {
        AddEffect(effect, nullptr);
    } else {
        const EffectInfo old = passive.GetEffectInfo(oldLevel);
        // A lower level is refused when the old effect cannot be cancelled. The return comes
        // before the list is written, so the old level stays on record.
        if (level < oldLevel && old.Effect() && !old.Effect()->IsCancellable()) return;
        // Asks for just the difference to the old level: going from intensity 10 to 15 adds 5 to
        // what is already applied.
        AddEffect({effect.Effect(), effect.Intensity() - old.Intensity(), -1}, this);
    }

    // Looked up only now, since the effect may have changed the list.
    std::vector<PassiveInfo>& passives = Stats().Passives;
    const auto slot = std::ranges::find(passives, &passive, &PassiveInfo::Passive);
    (slot == passives.end() ? passives.emplace_back() : *slot) = wanted;
}

}  // namespace game
