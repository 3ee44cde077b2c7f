#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips, in real time and without a place in the world. Sounds advance and end with no sound device too.
/// A source that is not active and enabled plays nothing, and disabling it stops all that it plays.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    AudioClip* Clip() const { return _clip; }
    /// Takes effect with the next `Play`.
    void SetClip(AudioClip* clip) { _clip = clip; }
    /// Without one it plays in the project's default group.
    AudioMixerGroup* Group() const { return _group; }
    void SetGroup(AudioMixerGroup* group) { _group = group; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    /// A factor on the speed. One-shots keep the pitch that they started with.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// Plays the clip whenever the source is enabled. On by default.
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }

    /// Starts the clip from its beginning.
    void Play();
    void PlayDelayed(float seconds);
    /// Plays a clip once, on top of whatever the source plays. Null plays nothing.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Also true during a delay and while a one-shot lasts.
    bool IsPlaying() const { return _voiceCount > 0; }

private:
    friend class Voices;

    void OnEnable() override;
    void OnDisable() override;
    void PlayClipOnce(AudioClip* clip) { PlayOneShot(clip); }

    Ref<AudioClip> _clip;
    Ref<AudioMixerGroup> _group;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnEnable = true;

    int _voiceCount = 0;
};

}  // namespace engine
