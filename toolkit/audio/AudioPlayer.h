#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

namespace toolkit {

/// Plays one clip through the sound service, so that it outlasts its node. For wired calls and clip events.
class AudioPlayer : public engine::Component {
public:
    static void Describe(engine::Type<AudioPlayer>& type);

    void PlayOneShot();

    engine::Ref<engine::AudioClip> AudioClip;
    engine::Ref<engine::AudioMixerGroup> OutputAudioMixerGroup;
    float VolumeScale = 1;
};

}  // namespace toolkit
