#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Reader;
class Value;
}  // namespace engine

namespace engine::synth {

/// The frequency of a name such as "C4", "F#5" or "Bb2". Throws `ValueError` for anything else.
float FrequencyOf(std::string_view note);

/// Bars of words, as content writes a line of music: "C5 - E5 . | G5 -". The words of a bar share it evenly.
struct Score {
    /// A word with its place, in bars.
    struct Entry {
        std::string Word;
        float Start = 0, Length = 0;
    };

    /// Rests (".") are left out, and holds ("-") are added to the entry before them.
    std::vector<Entry> Entries;
    int Bars = 0;
};

/// A text, or a list of texts that follow one another.
void ReadValue(Score& field, const Value& value, Reader& reader);

/// A name such as "C", "F#m" or "Bbmaj7". Throws `ValueError` for an unknown one.
class Chord {
public:
    explicit Chord(std::string_view name);

    /// The chord's tones counted upward from 1, which is its first root at or above the frequency `lowest`.
    float Tone(int number, float lowest) const;
    /// All its tones, each in the octave that starts at `lowest`, so that one chord leads smoothly to the next.
    std::vector<float> Voicing(float lowest) const;

private:
    /// In semitones above C, and above the root.
    int _root = 0;
    std::vector<int> _intervals;
};

/// What one word of a score plays.
struct Strike {
    /// `lowest` is the instrument's own pitch. Throws `ValueError` for an unknown word, or one that needs a missing
    /// chord.
    Strike(std::string_view word, const Chord* chord, float lowest);

    std::vector<float> Frequencies;
    float Gain = 1;
};

}  // namespace engine::synth
