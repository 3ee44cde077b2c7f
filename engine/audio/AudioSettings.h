#pragma once

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

/// What sounds share: content/project/audio.json.
class AudioSettings : public Asset {
public:
    static void Describe(Type<AudioSettings>& type) {
        type.Field("defaultGroup", &AudioSettings::DefaultGroup).Required();
    }
    static NamedFile LoadedByName() { return {.Id = "project/audio"}; }

    /// For sources that name none, so that no sound escapes the player's switches.
    Ref<AudioMixerGroup> DefaultGroup;
};

}  // namespace engine
