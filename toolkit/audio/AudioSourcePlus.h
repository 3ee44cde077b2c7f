#pragma once

#include "engine/audio/AudioSource.h"

namespace toolkit {

/// Plays a random clip at a random pitch on its node's audio source, and refuses to play again too soon.
class AudioSourcePlus : public engine::Component {
public:
    static void Describe(engine::Type<AudioSourcePlus>& type);

    void PlayRandomized() { PlayRandomized(1); }
    /// The scale only applies to one-shots.
    void PlayRandomized(float volumeScale);
    void ResetCooldown() { _lastPlayTime = -engine::Infinity; }

    std::vector<engine::Ref<engine::AudioClip>> AudioClips;
    bool PlayOnEnable = false;
    /// Plays on top of what the source plays, and ignores `Delay`.
    bool PlayOneShot = false;
    /// The least and the greatest of each.
    engine::Vec2 Delay{0, 0};
    engine::Vec2 Pitch{1, 1};

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Ref<engine::AudioSource> _source;
    double _lastPlayTime = -engine::Infinity;
};

}  // namespace toolkit
