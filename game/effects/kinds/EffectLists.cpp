/*
 * Helpers for effects that work with lists of other effects or with their own stack. AddEffects
 * applies the entries due in a hit phase, EndStack lets an effect end itself, and ValidateEffects
 * reports entries that lack what they need.
 */
#include "game/effects/kinds/EffectLists.h"

#include "game/characters/EffectStack.h"
#include "game/effects/Effect.h"

namespace game {

using namespace engine;

void AddEffects(GameCharacter* target, std::span<const EffectInfo> effects, GameCharacter* source, HitPhase phase,
                int damage, Vec3 forceOrigin) {
    if (!target) return;
    for (const EffectInfo& info : effects) {
        if (!info.Effect()) continue;
        // An effect whose BeforeHit is true is skipped in the AfterHit phase, and one whose
        // BeforeHit is false in the BeforeHit phase. Any lets both through.
        if (phase != HitPhase::Any && info.Effect()->BeforeHit() != (phase == HitPhase::BeforeHit)) continue;
        target->AddEffect(info, source, damage, forceOrigin);
    }
}

void EndStack(GameCharacter& target, const Effect& effect) {
    if (GameCharacter::EffectStack* stack = target.GetEffectStack(effect)) stack->RemoveAllElements();
}

void ValidateEffects(std::span<const EffectInfo> effects, std::string_view field, Reader& reader) {
    for (const EffectInfo& info : effects) {
        const Effect* effect = info.Effect();
        // An entry gets at most one error, the first that fits.
        if (!effect) {
            reader.Error(fmt::format("an entry of {} names no _effect", field));
        } else if (info.IsIntensitySelectable() && !(info.Intensity() > 0)) {
            reader.Error(
                fmt::format("{} in {} has no intensity of its own: give an _intensity", effect->Name(), field));
        } else if (info.IsDurationSelectable() && !(info.Duration() > 0) && effect->UsesGivenDuration()) {
            reader.Error(fmt::format("{} in {} has no duration of its own: give a _duration", effect->Name(), field));
        }
    }
}

}  // namespace game
