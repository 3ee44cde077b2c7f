/*
 * Looks groups up in list order, the first match winning: `FindGroup` accepts part of a group's
 * name, while setting and reading a volume both go through `GroupExposing`, which wants the exact
 * exposed name.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::_groups).Required();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (AudioMixerGroup* group : _groups) {
        // Null entries are skipped. "Mus" finds "Music", but "mus" does not, as case counts.
        if (group && group->Name().find(name) != std::string::npos) return group;
    }
    return nullptr;
}

bool AudioMixer::SetVolume(std::string_view name, float decibels) {
    AudioMixerGroup* group = GroupExposing(name);
    if (group) group->SetVolume(decibels);
    return group != nullptr;
}

std::optional<float> AudioMixer::Volume(std::string_view name) const {
    const AudioMixerGroup* group = GroupExposing(name);
    return group ? std::optional(group->Volume()) : std::nullopt;
}

AudioMixerGroup* AudioMixer::GroupExposing(std::string_view name) const {
    for (AudioMixerGroup* group : _groups) {
        if (group && group->VolumeName() == name) return group;
    }
    return nullptr;
}

}  // namespace engine
