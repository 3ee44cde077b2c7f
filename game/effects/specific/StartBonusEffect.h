#pragma once

#include "game/effects/specific/PermanentEffect.h"

namespace game {

/// The run opens with a choice of bonuses.
class StartBonusEffect : public PermanentEffect {
public:
    float Intensity() const override { return 1; }

private:
    void Apply(GameCharacter& carrier, float deltaIntensity) override;
};

}  // namespace game
