/*
 * Pairs an effect with an intensity and a duration, and asks the effect itself whether each number
 * is open to choice; without an effect neither is.
 */
#include "game/effects/EffectInfo.h"

#include "game/effects/Effect.h"

namespace game {

using namespace engine;

void EffectInfo::Describe(Type<EffectInfo>& type) {
    type.Field("_effect", &EffectInfo::_effect);
    type.Field("_intensity", &EffectInfo::_intensity);
    type.Field("_duration", &EffectInfo::_duration);
}

EffectInfo::EffectInfo(game::Effect* effect, float intensity, float duration)
    : _effect(effect), _intensity(intensity), _duration(duration) {}

bool EffectInfo::IsIntensitySelectable() const {
    return _effect && _effect->Intensity() <= 0;
}

// The base Duration answers -1, which alone would leave it open, so instant effects have to be
// ruled out separately.
bool EffectInfo::IsDurationSelectable() const {
    return _effect && _effect->Duration() <= 0 && !_effect->IsInstant();
}

}  // namespace game
