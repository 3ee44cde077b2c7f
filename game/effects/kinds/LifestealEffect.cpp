/*
 * Turns a kill into one healing hit on the killer, sized by the victim's maximum hit points and
 * capped by the killer's own.
 */
#include "game/effects/kinds/LifestealEffect.h"

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

void LifestealEffect::Describe(Type<LifestealEffect>& type) {
    type.Base<GenericEffect>();
    type.Field("_targetMaxHPRatio", &LifestealEffect::_targetMaxHPRatio).Above(0);
    type.Field("_sourceMaxHPMaxRatio", &LifestealEffect::_sourceMaxHPMaxRatio).Above(0);
}

float LifestealEffect::GetActualIntensity(GameCharacter& target, GameCharacter* source, int, float) {
    // OnApplyEffect would raise this -1 to a heal of 1, so its caller has to hold it back.
    if (target.HP() > 0 || !source) return -1;
    // A victim with 500 at ratio 0.1 and a source with 400 at 0.05 give 50 against 20, so 20.
    return std::min(_targetMaxHPRatio * target.Stats().ActualMaxHP(),
                    _sourceMaxHPMaxRatio * source->Stats().ActualMaxHP());
}

EffectState* LifestealEffect::OnApplyEffect(GameCharacter&, GameCharacter* source, EffectState*, float deltaIntensity,
                                            Vec3, Vec3, bool) {
    if (source) source->ApplyHit(std::max(1, RoundToInt(deltaIntensity)), 0, HitElement::RegenHP, 0, nullptr, true);
    return nullptr;
}

}  // namespace game
