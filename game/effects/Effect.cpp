/*
 * Supplies the neutral behaviour of an effect: intensity and duration pass through unchanged, and
 * applying, cancelling and the visuals do nothing, so a derived effect overrides only what it
 * changes. The one real calculation is the duration modifier, which is found from the effect's
 * tags and the target's stats.
 */
#include "game/effects/Effect.h"

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

void Effect::Describe(Type<Effect>& type) {
    type.Field("_description", &Effect::_description);
    type.Field("_tags", &Effect::_tags);
}

float Effect::GetActualIntensity(GameCharacter&, GameCharacter*, int, float intensity) {
    return intensity;
}

float Effect::GetActualDuration(GameCharacter&, GameCharacter*, EffectState*, float duration) {
    return duration;
}

EffectState* Effect::OnApplyEffect(GameCharacter&, GameCharacter*, EffectState*, float, Vec3, Vec3, bool) {
    return nullptr;
}

EffectState* Effect::OnCancelEffect(GameCharacter&, EffectState*, float, bool) {
    return nullptr;
}

HitFX* Effect::OnAddFX(GameCharacter&, GameCharacter*) {
    return nullptr;
}

void Effect::OnRemoveFX(HitFX*, GameCharacter&, GameCharacter*) {}

// Modifiers of all tags are summed first and applied once, so two tags with an AddP of 0.5 each
// give a factor of 2, not 2.25.
float Effect::GetModifiedDuration(float duration, const GameCharacter& target) const {
    if (_tags.Count() == 0) return duration;
    GameCharacterStats::Modifier sum;
    for (const Ref<EffectTag>& tag : _tags.Values()) {
        GameCharacterStats::Modifier modifier;
        if (!target.Stats().GetEffectDurationModifiers(*tag, modifier)) continue;
        sum.Add += modifier.Add;
        sum.AddP += modifier.AddP;
    }
    // A factor of 0 also cuts an endless duration short, where multiplying would give not-a-number.
    const float factor = 1 + sum.AddP;
    // With a duration of 10, an Add of 2 and an AddP of 0.5 the answer is 17. With an AddP of -1.2
    // only the Add of 2 is left, and a negative total becomes 0.
    return std::max(0.f, sum.Add + (factor > 0 ? factor * duration : 0));
}

}  // namespace game
