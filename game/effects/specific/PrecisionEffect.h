#pragma once

#include "game/effects/specific/PermanentEffect.h"

namespace game {

/// The weapon leads a moving target.
class PrecisionEffect : public PermanentEffect {
private:
    void Apply(GameCharacter& carrier, float deltaIntensity) override;
};

}  // namespace game
