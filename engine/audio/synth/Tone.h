#pragma once

#include "engine/audio/synth/Signal.h"

namespace engine::synth {

/// Frequencies that are passed through evenly, by ear. Content writes hertz or a note's name, or a list of them.
struct Glide {
    bool IsEmpty() const { return Frequencies.empty(); }
    /// `progress` runs from 0 to 1.
    float At(float progress) const;

    std::vector<float> Frequencies;
};

void ReadValue(Glide& field, const Value& value, Reader& reader);

/// How one note sounds: a wave, through filters, under an envelope. The fields are explained in docs/content/sound.md.
/// A tone in a file of its own is an instrument, which layers and tracks name as their "base".
struct Tone : Asset {
    enum class WaveType { Sine, Triangle, Saw, Square, Pluck, Noise, Crackle };

    static void Describe(Type<Tone>& type);

    /// How long a note that is held for so many seconds sounds.
    float Duration(float held) const;
    /// A note that starts at that frequency. Whatever the fields, it is as loud as `Level` says, so mixing is plain.
    Signal Play(float frequency, float held, std::uint64_t seed) const;
    float OwnPitch() const { return Pitch.At(0); }

    WaveType Wave = WaveType::Sine;
    Glide Pitch{{440}};
    /// Further sines: the ratio to the pitch, the gain, and the decay as a share of the tone's own.
    std::vector<Vec3> Partials;
    /// Frequency modulation: the ratio to the pitch, the depth, and the seconds in which it dies away.
    Vec3 Modulation;
    /// A second oscillator, so many semitones away.
    float Detune = 0;
    /// The rate and the depth of each: in semitones, and from 0 to 1.
    Vec2 Vibrato, Tremolo;

    Glide Lowpass, Highpass, Bandpass;
    float Resonance = 0.7f;
    float Drive = 0;
    /// Seconds that the glides take; 0 means the whole note.
    float GlideTime = 0;

    float Attack = 0.003f, Decay = 0.2f, Sustain = 0, Release = 0.08f;
    float Level = 0;
};

}  // namespace engine::synth
