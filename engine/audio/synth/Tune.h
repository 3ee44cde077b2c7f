#pragma once

#include "engine/audio/synth/Score.h"
#include "engine/audio/synth/Tone.h"

namespace engine::synth {

/// A piece of music that loops without a seam: tracks that play sections in a given order.
class Tune : public AudioClip {
public:
    /// An instrument with its place in the mix.
    struct Track : Tone {
        static void Describe(Type<Track>& type);

        /// From -1, left, to 1.
        float Pan = 0;
        float Reverb = 0.2f;
    };

    /// The chords give a section its length; a track's shorter line repeats until they end.
    struct Section {
        static void Describe(Type<Section>& type);

        /// An earlier section, which gives what this one leaves out.
        std::string Like;
        Score Chords;
        std::map<std::string, Score> Play;
    };

    static void Describe(Type<Tune>& type);

    float Length() const override { return static_cast<float>(_bars) * BarLength(); }
    int Channels() const override { return 2; }
    int BakeVersion() const override { return Version; }
    void OnLoaded() override;
    void Validate(Reader& reader) const override;

private:
    struct Note {
        /// In seconds.
        float Start, Held;
        float Frequency, Gain;
    };

    std::vector<float> Synthesize() const override;
    /// Throws `ValueError` when the score is wrong.
    std::vector<Note> NotesOf(const std::string& track) const;
    float BarLength() const { return static_cast<float>(_beatsPerBar) * 60 / _tempo; }
    /// The moment of a place in bars, with the second half of each beat put off by the swing.
    float SecondsAt(float bars) const;

    float _tempo = 120;
    int _beatsPerBar = 4;
    float _swing = 0;
    float _room = 1.5f;
    float _loudness = -24;
    std::map<std::string, Track> _tracks;
    std::map<std::string, Section> _sections;
    std::vector<std::string> _order;

    int _bars = 0;
};

}  // namespace engine::synth
