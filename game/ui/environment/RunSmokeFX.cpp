/*
 * Switches its node off while the character above it carries the water effect, and on again
 * afterwards, each time the character's stats change.
 */
#include "game/ui/environment/RunSmokeFX.h"

#include "game/characters/GameCharacter.h"
#include "game/effects/tags/EffectTag.h"
#include "game/run/GameData.h"

namespace game {

void RunSmokeFX::OnCreate() {
    _gameCharacter = GetComponentInParent<GameCharacter>();
    if (_gameCharacter) _gameCharacter->StatsChanged.Add(this, &RunSmokeFX::GameCharacterStatsChanged);
}

void RunSmokeFX::OnDestroy() {
    if (_gameCharacter) _gameCharacter->StatsChanged.RemoveAll(this);
}

void RunSmokeFX::GameCharacterStatsChanged() {
    const std::uint32_t water = GameData::Instance().WaterEffectTag().ID();
    // Compares with the whole tag, so each of its bits must be set, not just one.
    GetNode().SetActive((_gameCharacter->GetEffectTagMask() & water) != water);
}

}  // namespace game
