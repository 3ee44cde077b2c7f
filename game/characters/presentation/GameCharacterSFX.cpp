/*
 * Chooses which clips the audio player holds, from the character's state and from the ground its
 * effect tags report. Both events end in ApplyAudioClips, which reads the remembered _ground, so a
 * change of state keeps the right footsteps.
 */
#include "game/characters/presentation/GameCharacterSFX.h"

#include "engine/audio/AudioClip.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/tags/EffectTag.h"
#include "game/run/GameData.h"
#include "toolkit/audio/AudioSourcePlus.h"

namespace game {

using namespace engine;

namespace {

GameCharacterSFX::GroundType GroundOf(std::uint32_t tags) {
    using enum GameCharacterSFX::GroundType;
    if (tags == 0) return Normal;
    const GameData& data = GameData::Instance();
    // Water is tested first, so it wins when both tags are set.
    return tags & data.WaterEffectTag().ID() ? Water : tags & data.TallGrassEffectTag().ID() ? TallGrass : Normal;
}

}  // namespace

void GameCharacterSFX::Describe(Type<GameCharacterSFX>& type) {
    type.Requires<toolkit::AudioSourcePlus>();
    type.Field("_dyings", &GameCharacterSFX::_dyings);
    type.Field("_normalFootsteps", &GameCharacterSFX::_normalFootsteps);
    type.Field("_tallGrassFootsteps", &GameCharacterSFX::_tallGrassFootsteps);
    type.Field("_waterFootsteps", &GameCharacterSFX::_waterFootsteps);
}

void GameCharacterSFX::OnCreate() {
    _audioSourcePlus = GetComponent<toolkit::AudioSourcePlus>();
    _gameCharacter = GetComponentInParent<GameCharacter>();
    // Without a character no event is subscribed, so the handlers can rely on having one.
    if (!_gameCharacter) return;
    _gameCharacter->StatsChanged.Add(this, &GameCharacterSFX::GameCharacterStatsChanged);
    _gameCharacter->StateChanged.Add(this, &GameCharacterSFX::GameCharacterStateChanged);
}

void GameCharacterSFX::OnDestroy() {
    if (!_gameCharacter) return;
    _gameCharacter->StatsChanged.RemoveAll(this);
    _gameCharacter->StateChanged.RemoveAll(this);
}

void GameCharacterSFX::GameCharacterStatsChanged() {
    const GroundType ground = GroundOf(_gameCharacter->GetEffectTagMask());
    // Stats change for many reasons. Only a new ground goes further, so other changes do not set
    // off a sound.
    if (std::exchange(_ground, ground) == ground) return;
    ApplyAudioClips();
    // Clearing the cooldown first lets the first step on the new ground sound at once.
    _audioSourcePlus->ResetCooldown();
    _audioSourcePlus->PlayRandomized();
}

void GameCharacterSFX::ApplyAudioClips() {
    toolkit::AudioSourcePlus& player = *_audioSourcePlus;
    switch (_gameCharacter->State()) {
        case GameCharacterState::Dying:
            player.AudioClips = _dyings;
            // Set anew in each branch that fills the list, because the same player serves the
            // dying sound and the steps.
            player.PlayOneShot = false;
            player.PlayRandomized();
            break;
        // With no clips in the list, a waiting character has no footsteps to play.
        case GameCharacterState::Waiting: player.AudioClips.clear(); break;
        default:
            player.AudioClips = _ground == GroundType::Water       ? _waterFootsteps
                                : _ground == GroundType::TallGrass ? _tallGrassFootsteps
                                                                   : _normalFootsteps;
            player.PlayOneShot = true;
    }
}

}  // namespace game
