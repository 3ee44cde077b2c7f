/*
 * Holds the references that a run shares: prefabs, effects, effect tags, bonuses and audio mixers.
 * Content fills the fields through Describe, Validate checks the effects, and OnAwake then looks
 * up the mixer groups inside the mixers. The getters hand out the shared objects themselves, not
 * copies, so a change made through one is seen by every other user.
 */
#pragma once

#include "toolkit/services/Singleton.h"

namespace engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

namespace game {

// Forward declarations are enough here, since the getters only pass on references and pointers.
// Code that uses a member of one of these types includes that type's own header.
class Bonus;
class ControlEffect;
class Effect;
class EffectTag;
class EnemyDrop;
class GameCharacter;
class MapInfo;

/// The designers' references for a run. The stored template itself is the service.
class GameData : public toolkit::Singleton<GameData> {
public:
    static constexpr toolkit::SingletonOptionsAttribute Options{"GAME-DATA", true};

    static void Describe(engine::Type<GameData>& type);
    void Validate(engine::Reader& reader) const override;

    /// The warm-up room.
    MapInfo& PrewarmStage() const { return *_prewarmStage; }
    // Like the other getters that return a reference, this one dereferences its field unchecked,
    // so the field has to be set before the call.
    EnemyDrop& EnemyDropPrefab() const { return *_enemyDropPrefab; }
    GameCharacter& PlayerPrefab() const { return *_playerPrefab; }

    /// What every character is under while the run is paused.
    Effect& PausedEffect() const { return *_pausedEffect; }
    /// The player's moment of safety after a hit.
    Effect& PassHitEffect() const { return *_passHitEffect; }
    ControlEffect& PushCharacterDepenetration() const { return *_pushCharacterDepenetration; }

    EffectTag& TallGrassEffectTag() const { return *_tallGrassEffectTag; }
    EffectTag& FatigueEffectTag() const { return *_fatigueEffectTag; }
    EffectTag& RestraintEffectTag() const { return *_restraintEffectTag; }
    EffectTag& WaterEffectTag() const { return *_waterEffectTag; }

    // Returned by reference to avoid copying the list. Copy it before shuffling or removing
    // entries.
    const std::vector<engine::Ref<Bonus>>& BonusList() const { return _bonusList; }

    /// Sound effects, in game time.
    engine::AudioMixer& NormalMixer() const { return *_normalMixer; }
    /// Music and interface sounds.
    engine::AudioMixer& UnscaledMixer() const { return *_unscaledMixer; }
    // The three groups come back as pointers, unlike the mixers, because they stay empty until
    // OnAwake has run.
    engine::AudioMixerGroup* SFXMixerGroup() const { return _sfxMixerGroup; }
    engine::AudioMixerGroup* BGMMixerGroup() const { return _bgmMixerGroup; }
    engine::AudioMixerGroup* UISFXMixerGroup() const { return _uiSFXMixerGroup; }

private:
    bool DontInstantiate() const override { return true; }
    void OnAwake() override;

    engine::Ref<MapInfo> _prewarmStage;
    engine::Ref<EnemyDrop> _enemyDropPrefab;
    engine::Ref<GameCharacter> _playerPrefab;
    engine::Ref<Effect> _pausedEffect;
    engine::Ref<Effect> _passHitEffect;
    engine::Ref<ControlEffect> _pushCharacterDepenetration;
    engine::Ref<EffectTag> _tallGrassEffectTag;
    engine::Ref<EffectTag> _fatigueEffectTag;
    engine::Ref<EffectTag> _restraintEffectTag;
    engine::Ref<EffectTag> _waterEffectTag;
    std::vector<engine::Ref<Bonus>> _bonusList;
    engine::Ref<engine::AudioMixer> _normalMixer;
    engine::Ref<engine::AudioMixer> _unscaledMixer;

    // Found by name in OnAwake and not read from content. The sound effects group belongs to the
    // normal mixer, the other two to the unscaled one.
    engine::Ref<engine::AudioMixerGroup> _sfxMixerGroup;
    engine::Ref<engine::AudioMixerGroup> _bgmMixerGroup;
    engine::Ref<engine::AudioMixerGroup> _uiSFXMixerGroup;
};

}  // namespace game
