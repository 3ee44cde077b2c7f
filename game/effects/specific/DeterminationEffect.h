#pragma once

#include "game/effects/specific/PermanentEffect.h"

namespace game {

/// The player is healed at every level-up.
class DeterminationEffect : public PermanentEffect {
public:
    float Intensity() const override { return 1; }

private:
    void Apply(GameCharacter& carrier, float deltaIntensity) override;
};

}  // namespace game
