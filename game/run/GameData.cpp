#include "game/run/GameData.h"

#include "engine/audio/AudioMixer.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/kinds/ControlEffect.h"
#include "game/run/Bonus.h"
#include "game/run/drops/EnemyDrop.h"
#include "game/run/map/MapInfo.h"

namespace game {

using namespace engine;

void GameData::Describe(Type<GameData>& type) {
    type.Field("_prewarmStage", &GameData::_prewarmStage).Required();
    type.Field("_enemyDropPrefab", &GameData::_enemyDropPrefab).Required();
    type.Field("_playerPrefab", &GameData::_playerPrefab).Required();
    type.Field("_pausedEffect", &GameData::_pausedEffect).Required();
    type.Field("_passHitEffect", &GameData::_passHitEffect).Required();
    type.Field("_pushCharacterDepenetration", &GameData::_pushCharacterDepenetration).Required();
    type.Field("_tallGrassEffectTag", &GameData::_tallGrassEffectTag).Required();
    type.Field("_fatigueEffectTag", &GameData::_fatigueEffectTag).Required();
    type.Field("_restraintEffectTag", &GameData::_restraintEffectTag).Required();
    type.Field("_waterEffectTag", &GameData::_waterEffectTag).Required();
    type.Field("_bonusList", &GameData::_bonusList).Required();
    type.Field("_normalMixer", &GameData::_normalMixer).Required();
    type.Field("_unscaledMixer", &GameData::_unscaledMixer).Required();
}

void GameData::OnAwake() {
    _sfxMixerGroup = _normalMixer->FindGroup("SFX");
    _bgmMixerGroup = _unscaledMixer->FindGroup("BGM");
    _uiSFXMixerGroup = _unscaledMixer->FindGroup("UI-SFX");
}

}  // namespace game
