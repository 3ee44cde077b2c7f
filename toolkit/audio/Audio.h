#pragma once

#include "engine/audio/AudioSource.h"
#include "toolkit/services/Singleton.h"

namespace toolkit {

/// The sound service: one audio source for each mixer group, on which any code can play a one-shot.
class Audio : public Singleton<Audio> {
public:
    static constexpr SingletonOptionsAttribute Options{"AUDIO", true};

    static void Describe(engine::Type<Audio>& type);

    /// The source whose output is that group, or null.
    engine::AudioSource* Item(const engine::AudioMixerGroup* group) const;

    /// Plays a clip once on the group's source. Without a clip it does nothing; without a source it logs a warning.
    void PlayOneShot(const engine::AudioMixerGroup* group, engine::AudioClip* clip, float volumeScale = 1) const;

private:
    bool UseDontDestroyOnLoad() const override { return true; }
    void OnAwake() override;

    std::vector<engine::Ref<engine::AudioMixerGroup>> _audioMixerGroups;

    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
};

}  // namespace toolkit
