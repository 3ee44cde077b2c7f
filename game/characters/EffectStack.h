#pragma once

#include "game/characters/GameCharacter.h"

namespace game {

class EffectState;
class HitFX;

/// Everything that one effect asset has on one character: its state, its visual and its applications.
///
/// Stacks are pooled, and a cleared one may have a new owner at once. Any call into an effect can clear the stack, so
/// code that goes on after such a call holds a `Handle`.
class GameCharacter::EffectStack {
public:
    struct Item {
        float StopTime = 0;
        engine::Ref<engine::Object> Source;
        float Intensity = 0;
    };

    /// Reads as null once the stack has been cleared.
    class Handle {
    public:
        explicit Handle(EffectStack& stack) : _stack(&stack), _generation(stack._generation) {}
        EffectStack* Get() const { return _stack->_generation == _generation ? _stack : nullptr; }

    private:
        EffectStack* _stack;
        unsigned _generation;
    };

    /// Takes a stack from the pool and appends it to the character's.
    static EffectStack& Open(GameCharacter& target, game::Effect& effect, GameCharacter* source);

    /// Until the latest stop time of any application so far; -1 after it.
    float TimeLeft() const;
    /// Of the applications still listed, the part above the effect's cap included.
    float TotalIntensity() const { return _totalIntensity; }

    void AddElement(float duration, float intensity, engine::Object* source);
    /// Takes back the applications whose time is up.
    void UpdateTimer();
    /// Takes back one source's applications. The caller opens the stats scope.
    void RemoveAllElements(const engine::Object* source);
    /// Ends the whole stack, whatever the character's state.
    void RemoveAllElements();
    /// Drops the stack and its visual without cancelling the effect.
    void Clear();
    /// Drops the stack without calling the effect at all: for a character that is being destroyed.
    void Release();

    engine::Ref<GameCharacter> Target;
    engine::Ref<game::Effect> Effect;
    EffectState* State = nullptr;

    /// Null unless the stack's visual is still in the life that the stack gave it.
    HitFX* FX() const;
    /// Its last cancel is running: it takes no further application or cancel.
    bool IsEnding() const { return _isEnding; }

private:
    /// Lowers the total, and cancels what that takes from below the cap. The last of it ends the stack.
    void TakeBack(float intensity, bool alwaysCancels);

    engine::Ref<HitFX> _fx;
    int _fxLife = 0;
    /// In order of stop time.
    std::vector<Item> _items;
    float _endTime = -engine::Infinity;
    float _totalIntensity = 0;
    unsigned _generation = 0;
    bool _isEnding = false;
};

}  // namespace game
