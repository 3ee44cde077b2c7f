/*
 * Lets a list of effects pass for a single one. Most queries are answered by the first member,
 * with a fallback for an empty group, while KeepsState asks the last, whose state is the one the
 * stack holds. The order of the list therefore decides how the group behaves.
 */
#pragma once

#include "game/effects/GenericEffect.h"

namespace game {

/// Several effects applied as one, with the group's own tags and look. The first member sets intensity and duration.
/// The stack holds one state, so only the last member may keep one.
class GroupEffect : public GenericEffect {
public:
    static void Describe(engine::Type<GroupEffect>& type);
    void Validate(engine::Reader& reader) const override;

    const std::vector<engine::Ref<Effect>>& Effects() const { return _effects; }
    // Null for an empty group, so callers test it before use.
    Effect* MainEffect() const { return _effects.empty() ? nullptr : _effects.front().Get(); }

    bool BeforeHit() const override { return MainEffect() && MainEffect()->BeforeHit(); }
    // An empty group answers with the base Effect's value, past any override in GenericEffect.
    float Intensity() const override { return MainEffect() ? MainEffect()->Intensity() : Effect::Intensity(); }
    float MaxIntensity() const override { return MainEffect() ? MainEffect()->MaxIntensity() : Effect::MaxIntensity(); }
    bool IsInstant() const override { return MainEffect() && MainEffect()->IsInstant(); }
    float Duration() const override { return MainEffect() ? MainEffect()->Duration() : Effect::Duration(); }
    // Asks the last member, since its return value is what OnApplyEffect hands back. The member
    // must not be empty, which Validate reports.
    bool KeepsState() const override { return !_effects.empty() && _effects.back()->KeepsState(); }
    // True for an empty group, in line with GetActualDuration, which then returns the given
    // duration unchanged.
    bool UsesGivenDuration() const override { return !MainEffect() || MainEffect()->UsesGivenDuration(); }

    float GetActualIntensity(GameCharacter& target, GameCharacter* source, int damage, float intensity) override;
    float GetActualDuration(GameCharacter& target, GameCharacter* source, EffectState* state, float duration) override;
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;
    EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) override;

private:
    // Order matters at both ends: the first member leads, and the last may keep a state.
    std::vector<engine::Ref<Effect>> _effects;
};

}  // namespace game
