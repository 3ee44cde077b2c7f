/*
 * Passes the clip, group and volume set in content to the shared Audio service, whose source plays
 * the sound, so this node needs no source of its own.
 */
#include "toolkit/audio/AudioPlayer.h"

#include "toolkit/audio/Audio.h"

namespace toolkit {

void AudioPlayer::Describe(engine::Type<AudioPlayer>& type) {
    type.Field("AudioClip", &AudioPlayer::AudioClip);
    type.Field("OutputAudioMixerGroup", &AudioPlayer::OutputAudioMixerGroup);
    type.Field("VolumeScale", &AudioPlayer::VolumeScale).Between(0, 1);
    type.Method("PlayOneShot", &AudioPlayer::PlayOneShot);
}

void AudioPlayer::PlayOneShot() {
    Audio::Instance().PlayOneShot(OutputAudioMixerGroup, AudioClip, VolumeScale);
}

}  // namespace toolkit
