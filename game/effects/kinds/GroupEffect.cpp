/*
 * Forwards the calls of one effect to a list of members. Intensity and duration are asked of the
 * first member, while applying and cancelling run through the whole list in order. All members
 * receive the same state, and the last one's answer becomes the group's, which is why Validate
 * restricts members that keep a state.
 */
#include "game/effects/kinds/GroupEffect.h"

namespace game {

using namespace engine;

void GroupEffect::Describe(Type<GroupEffect>& type) {
    type.Base<GenericEffect>();
    type.Field("_effects", &GroupEffect::_effects);
}

void GroupEffect::Validate(Reader& reader) const {
    GenericEffect::Validate(reader);
    for (const Ref<Effect>& member : _effects) {
        // Stops at the first empty member, because the checks below dereference it.
        if (!member) return reader.Error("a member of _effects is empty");
        if (member->RemovesItself()) {
            reader.Error(fmt::format("{} ends its own stack, and has none in a group: apply it apart", member->Name()));
        } else if (member->KeepsState() && &member != &_effects.back()) {
            // The test compares places in the list and not effects, so an effect listed twice is
            // still reported for its earlier place.
            reader.Error(fmt::format("{} keeps a state, which only the last member may do", member->Name()));
        }
    }
}

float GroupEffect::GetActualIntensity(GameCharacter& target, GameCharacter* source, int damage, float intensity) {
    return MainEffect() ? MainEffect()->GetActualIntensity(target, source, damage, intensity) : intensity;
}

float GroupEffect::GetActualDuration(GameCharacter& target, GameCharacter* source, EffectState* state, float duration) {
    return MainEffect() ? MainEffect()->GetActualDuration(target, source, state, duration) : duration;
}

EffectState* GroupEffect::OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state,
                                        float deltaIntensity, Vec3 origin, Vec3 direction, bool isStart) {
    EffectState* last = nullptr;
    for (Effect* member : _effects) {
        // Answers of earlier members are overwritten, so a state created by one of them would be
        // lost.
        last = member->OnApplyEffect(target, source, state, deltaIntensity, origin, direction, isStart);
    }
    return last;
}

EffectState* GroupEffect::OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) {
    EffectState* last = nullptr;
    // Members are cancelled in the order they were applied, not in reverse.
    for (Effect* member : _effects) last = member->OnCancelEffect(target, state, deltaIntensity, isEnd);
    return last;
}

}  // namespace game
