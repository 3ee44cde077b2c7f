/*
 * Sets StartBonus on the carrier's PlayerInfo whatever the intensity; a carrier without one is
 * skipped.
 */
#include "game/effects/specific/StartBonusEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"

namespace game {

void StartBonusEffect::Apply(GameCharacter& carrier, float) {
    if (auto* player = carrier.GetComponent<PlayerInfo>()) player->StartBonus = true;
}

}  // namespace game
