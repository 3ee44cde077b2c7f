/*
 * Turns calls on a source into voices, which hold the playing state, while the source keeps just a
 * count of them. Enabling may start the clip. Disabling removes the source's voices, which matters
 * because they point back at it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Voices.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip);
    type.Field("group", &AudioSource::_group);
    type.Field("volume", &AudioSource::_volume).Between(0, 1);
    type.Field("pitch", &AudioSource::_pitch).Above(0);
    type.Field("loop", &AudioSource::_loop);
    type.Field("playOnEnable", &AudioSource::_playOnEnable);
    type.Method("Play", &AudioSource::Play);
    type.Method("PlayOneShot", &AudioSource::PlayClipOnce);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!IsActiveAndEnabled()) return;
    // Comes before the check for a clip, so that playing with none set still ends the old one.
    // One-shots are another kind and go on.
    Voices::Instance().Stop(*this, Voices::KindType::Clip);
    if (_clip) Voices::Instance().Start(*this, *_clip, Voices::KindType::Clip, 1, seconds);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (clip && IsActiveAndEnabled()) Voices::Instance().Start(*this, *clip, Voices::KindType::OneShot, volumeScale, 0);
}

void AudioSource::Stop() {
    Voices::Instance().Stop(*this, Voices::KindType::Clip);
    Voices::Instance().Stop(*this, Voices::KindType::OneShot);
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
