#pragma once

#include "engine/assets/Asset.h"
#include "game/effects/EffectState.h"
#include "game/effects/tags/EffectTags.h"

namespace game {

class GameCharacter;
class HitFX;

/// The base of every gameplay effect: an asset shared by all characters, which holds nothing about any one of them.
///
/// `GameCharacter::AddEffect` drives these operations. `source` is the applying character, and may always be null.
class Effect : public engine::Asset {
public:
    static void Describe(engine::Type<Effect>& type);

    const std::string& Description() const { return _description; }
    /// A character carries these for as long as it has a stack of the effect.
    const EffectTags& Tags() const { return _tags; }

    /// Whether it is applied before the hit that carries it is resolved, rather than after.
    virtual bool BeforeHit() const { return false; }
    /// 0 or less leaves the intensity to the `EffectInfo`.
    virtual float Intensity() const { return 1; }
    /// The cap on what a stack delivers.
    virtual float MaxIntensity() const { return engine::Infinity; }
    /// Whether `OnCancelEffect` is ever called.
    virtual bool IsCancellable() const { return true; }
    /// An instant effect is applied and undone at once, and makes no stack.
    virtual bool IsInstant() const { return false; }
    /// 0 or less leaves the duration to the `EffectInfo`.
    virtual float Duration() const { return -1; }
    /// Whether it keeps a state for each target, and whether it ends its own stack. Both limit its use in a group.
    virtual bool KeepsState() const { return false; }
    virtual bool RemovesItself() const { return false; }
    /// False for an effect that leaves its `Duration` open and yet decides by itself how long it lasts.
    virtual bool UsesGivenDuration() const { return true; }

    /// An answer of 0 or less from either of these refuses the application. `damage` is 0 except after a hit.
    virtual float GetActualIntensity(GameCharacter& target, GameCharacter* source, int damage, float intensity);
    virtual float GetActualDuration(GameCharacter& target, GameCharacter* source, EffectState* state, float duration);

    /// `deltaIntensity` is what fits under the cap, and may be 0. The answer becomes the state.
    virtual EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state,
                                       float deltaIntensity, engine::Vec3 forcePositionOrigin,
                                       engine::Vec3 forcePositionDirectionVector, bool isStart);
    /// `deltaIntensity` is 0 or below. `isEnd` comes once, when the last application leaves.
    virtual EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd);

    /// Called once for each stack. The visual comes back to `OnRemoveFX`, as null if it has ended by itself.
    virtual HitFX* OnAddFX(GameCharacter& target, GameCharacter* source);
    virtual void OnRemoveFX(HitFX* hitFX, GameCharacter& target, GameCharacter* source);

    /// The duration after the target's modifiers for this effect's tags.
    float GetModifiedDuration(float duration, const GameCharacter& target) const;

private:
    std::string _description;
    EffectTags _tags;
};

}  // namespace game
