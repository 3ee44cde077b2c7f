#pragma once

#include "game/effects/specific/PermanentEffect.h"

namespace game {

/// Gives the player one extra life for each unit of intensity.
class ExtraLifeEffect : public PermanentEffect {
private:
    void Apply(GameCharacter& carrier, float deltaIntensity) override;
};

}  // namespace game
