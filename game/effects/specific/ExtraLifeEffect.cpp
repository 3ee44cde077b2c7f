/*
 * Adds the rounded intensity to the lives in the carrier's PlayerInfo, if it has one.
 */
#include "game/effects/specific/ExtraLifeEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"

namespace game {

void ExtraLifeEffect::Apply(GameCharacter& carrier, float deltaIntensity) {
    if (auto* player = carrier.GetComponent<PlayerInfo>()) {
        // The floor of 0 keeps a negative delta from taking lives away.
        player->ExtraLives += std::max(0, engine::RoundToInt(deltaIntensity));
    }
}

}  // namespace game
