#pragma once

#include "game/effects/specific/SpecificEffect.h"

namespace game {

/// The carrier's paths no longer shun slow ground.
class AmphibianEffect : public SpecificEffect {
public:
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;
    EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) override;
};

}  // namespace game
