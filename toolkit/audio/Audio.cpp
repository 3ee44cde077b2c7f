/*
 * Creates one source on the service's node for each mixer group, then finds the source by group
 * whenever a one-shot is played.
 */
#include "toolkit/audio/Audio.h"

#include "engine/core/Log.h"

namespace toolkit {

using namespace engine;

void Audio::Describe(Type<Audio>& type) {
    type.Field("_audioMixerGroups", &Audio::_audioMixerGroups).Required();
}

void Audio::OnAwake() {
    for (AudioMixerGroup* group : _audioMixerGroups) {
        AudioSource& source = GetNode().AddComponent<AudioSource>();
        source.SetGroup(group);
        _audioSources.emplace_back(source);
    }
}

AudioSource* Audio::Item(const AudioMixerGroup* group) const {
    for (AudioSource* source : _audioSources) {
        // Empty references are skipped before their group is read. If a group is listed twice, its
        // first source gets the sounds.
        if (source && source->Group() == group) return source;
    }
    return nullptr;
}

void Audio::PlayOneShot(const AudioMixerGroup* group, AudioClip* clip, float volumeScale) const {
    if (!clip) return;
    if (AudioSource* source = Item(group)) return source->PlayOneShot(clip, volumeScale);
    Log::Warning("The sound \"{}\" is not played: the audio service has no source for its mixer group.", clip->Name());
}

}  // namespace toolkit
