#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace toolkit {
class AudioSourcePlus;
}

namespace game {

class GameCharacter;

/// Gives the player on its node the footsteps of the ground that the character stands on, and plays its dying sound.
/// The steps themselves are events of the walk and run clips.
class GameCharacterSFX : public engine::Component {
public:
    enum class GroundType { Normal, TallGrass, Water };

    static void Describe(engine::Type<GameCharacterSFX>& type);

private:
    using Clips = std::vector<engine::Ref<engine::AudioClip>>;

    void OnCreate() override;
    void OnDestroy() override;
    void GameCharacterStatsChanged();
    void GameCharacterStateChanged() { ApplyAudioClips(); }
    void ApplyAudioClips();

    Clips _dyings, _normalFootsteps, _tallGrassFootsteps, _waterFootsteps;

    engine::Ref<toolkit::AudioSourcePlus> _audioSourcePlus;
    engine::Ref<GameCharacter> _gameCharacter;
    GroundType _ground = GroundType::Normal;
};

}  // namespace game
