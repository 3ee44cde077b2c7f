/*
 * Ties the run's shared references to their content names, checks the effects among them, and
 * finds the mixer groups that other code plays through. Describe binds the fields, Validate
 * reports effects whose settings contradict the way the run uses them, and OnAwake derives the
 * groups from the two mixers, so it needs both mixers already set.
 */
#include "game/run/GameData.h"

#include "engine/audio/AudioMixer.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/movements/JumpMovement.h"
#include "game/effects/kinds/ControlEffect.h"
#include "game/effects/kinds/StatsEffect.h"
#include "game/run/Bonus.h"
#include "game/run/drops/EnemyDrop.h"
#include "game/run/map/MapInfo.h"

namespace game {

using namespace engine;

// The three mixer groups are absent here because OnAwake fills them from the mixers. The quoted
// names are the ones Validate cites in its messages, so a rename has to reach both.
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

// The checks skip an empty reference, so an unset effect gives no second, misleading message about
// its settings.
void GameData::Validate(Reader& reader) const {
    const auto* paused = dynamic_cast<const StatsEffect*>(_pausedEffect.Get());
    // The cast gives null both for an unset effect and for one of another class. Testing the
    // reference first tells the two apart, and testing the cast next keeps the later calls off a
    // null pointer.
    if (_pausedEffect && (!paused || paused->Duration() != Infinity || !paused->StatsModifiers().Disable)) {
        reader.Error(
            "_pausedEffect holds everybody until the run goes on: give it a _duration of \"Infinity\" and Disable");
    }
    if (_passHitEffect && (_passHitEffect->Duration() > 0 || _passHitEffect->MaxIntensity() != 1)) {
        reader.Error(
            "_passHitEffect lasts as long as each hit asks, and once: give it a _duration of 0 and a "
            "_maxIntensity of 1");
    }
    // Written as a negated comparison so that a NaN intensity is reported too.
    if (_passHitEffect && !(_passHitEffect->Intensity() > 0)) {
        reader.Error("a hit gives _passHitEffect no intensity: give it an _intensity of its own above 0");
    }
    const auto* passHit = dynamic_cast<const StatsEffect*>(_passHitEffect.Get());
    if (_passHitEffect && (!passHit || !passHit->StatsModifiers().PassHitEffect)) {
        reader.Error("_passHitEffect lets shots pass the player: make it a StatsEffect that sets PassHitEffect");
    }
    if (const ControlEffect* push = _pushCharacterDepenetration.Get()) {
        const bool followsOverlap =
            push->Intensity() < 0 && push->Direction() == ControlEffect::DirectionType::ColliderPush;
        // Tries the weakest case, the push distance at the smallest overlap. If the force there
        // were 0, a jumper that barely overlaps a character would not be carried off it.
        if (!followsOverlap || !(push->DistanceToIntensity(JumpMovement::PushDistance(JumpMovement::MinOverlap)) > 0)) {
            reader.Error(
                fmt::format("_pushCharacterDepenetration carries a jumper as far as it overlaps: a ColliderPush "
                            "with _useIntensity, and a _distanceMinForce below {}",
                            JumpMovement::PushDistance(JumpMovement::MinOverlap)));
        }
    }
}

void GameData::OnAwake() {
    _sfxMixerGroup = _normalMixer->FindGroup("SFX");
    _bgmMixerGroup = _unscaledMixer->FindGroup("BGM");
    _uiSFXMixerGroup = _unscaledMixer->FindGroup("UI-SFX");
}

}  // namespace game
