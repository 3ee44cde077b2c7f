/*
 * Sets a flag on the carrier's PlayerInfo, so repeating it changes nothing; carriers without that
 * component are skipped.
 */
#include "game/effects/specific/DeterminationEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"

namespace game {

void DeterminationEffect::Apply(GameCharacter& carrier, float) {
    if (auto* player = carrier.GetComponent<PlayerInfo>()) player->HealOnLevelChange = true;
}

}  // namespace game
