#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Random.h"

namespace engine {

/// Everything that is playing. A voice advances and ends by the frames alone, so the game behaves the same whether the
/// voice is heard, crowded out, or has no speaker at all. Private to the audio.
class Voices {
public:
    enum class KindType { Clip, OneShot };

    static Voices& Instance();

    void Start(AudioSource& source, const AudioClip& clip, KindType kind, float volumeScale, float delay);
    void Stop(AudioSource& source, KindType kind);
    void Update(float seconds);

    Speaker* GetSpeaker() const { return _speaker.get(); }
    void SetSpeaker(std::unique_ptr<Speaker> speaker);

private:
    struct Voice {
        bool Loops() const { return Kind == KindType::Clip && Source->Loop(); }
        float Pitch() const;
        float Volume() const;

        /// A source stops its voices when it is disabled.
        AudioSource* Source;
        Ref<const AudioClip> Clip;
        Ref<AudioMixerGroup> Group;
        KindType Kind;
        float VolumeScale, PitchScale;
        float Delay;
        /// Seconds into the clip; negative until it has begun.
        float Position = -1;
        bool IsHeard = false;
        std::optional<int> Channel;
    };
    /// How far a group is turned down to stay under its ceiling.
    struct Crowd {
        Ref<AudioMixerGroup> Group;
        float Power = 0, Gain = 1;
    };

    /// Answers false when the voice has ended.
    bool Advance(Voice& voice, float seconds);
    float PowerOf(const Voice& voice) const;
    /// Makes room for a voice to be heard, or leaves it unheard.
    void Admit(Voice& voice);
    void Silence(Voice& voice, bool fade = true);
    Crowd& CrowdOf(const Voice& voice);
    void Sound(float seconds);

    /// The oldest first.
    std::vector<Voice> _voices;
    std::vector<Crowd> _crowds;
    std::unique_ptr<Speaker> _speaker;
    /// Not the game's generator: sound must not change how a run goes.
    RandomGenerator _detune;
};

}  // namespace engine
