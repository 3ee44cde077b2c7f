#pragma once

#include "game/effects/specific/PermanentEffect.h"

namespace game {

/// Adds its intensity to the penetration of the weapon's shots. Piercing one more character takes 2.
class PenetrationEffect : public PermanentEffect {
private:
    void Apply(GameCharacter& carrier, float deltaIntensity) override;
};

}  // namespace game
