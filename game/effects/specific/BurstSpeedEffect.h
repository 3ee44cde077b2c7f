#pragma once

#include "game/effects/specific/PermanentEffect.h"

namespace game {

/// Shortens the pause between the shots of the weapon's staggered volley.
class BurstSpeedEffect : public PermanentEffect {
public:
    static void Describe(engine::Type<BurstSpeedEffect>& type);

private:
    void Apply(GameCharacter& carrier, float deltaIntensity) override;

    float _delayReductionPerLevel = 0;
};

}  // namespace game
