/*
 * Reads written music in two steps. Lines of text first become entries with a place and a length
 * in bars; later a single word, with the chord under it, becomes frequencies and a gain. Pitches
 * are counted in semitones from the lowest C and turned into a frequency at the end. Unknown notes
 * and chords throw when they are interpreted, not when the score is read.
 */
#include "engine/audio/synth/Score.h"

#include <sstream>

#include "engine/audio/synth/Signal.h"

namespace engine::synth {
namespace {

constexpr int Octave = 12;
constexpr float LowestC = 16.351598f;
constexpr float AccentGain = 1.4f, GhostGain = 0.5f;

/// Takes a letter with its sharp or flat off the front, and answers its semitones above C.
std::optional<int> TakePitchClass(std::string_view& text) {
    // The place of a letter in this string is its semitone: D is at 2, F at 5 and B at 11.
    const std::size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text[0]);
    if (letter == text.npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    // May leave the octave: "Cb" gives -1 and "B#" gives 12. So "Cb4" is semitone 47, the same as
    // "B3".
    return static_cast<int>(letter) + accidental;
}

std::optional<int> AsDigit(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? std::optional(text[0] - '0') : std::nullopt;
}

/// The first note of that pitch class at or above a frequency.
float FirstFrom(float lowest, int pitchClass) {
    const int floor = RoundToInt(Octave * std::log2(lowest / LowestC));
    // The remainder of a negative number is negative in C++, hence the added octave. From 110 Hz,
    // which is semitone 33, to a C: -33 leaves -9, which becomes 3, and 33 + 3 is the C at 36.
    return LowestC * RatioOf(static_cast<float>(floor + ((pitchClass - floor) % Octave + Octave) % Octave));
}

void ReadBars(Score& score, const std::string& line) {
    std::istringstream bars(line);
    for (std::string bar; std::getline(bars, bar, '|'); ++score.Bars) {
        std::istringstream text(bar);
        const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        // A bar without words makes no use of this, but still counts as a bar.
        const float step = 1 / static_cast<float>(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] == "-" && !score.Entries.empty()) {
                // The entry may lie in an earlier bar or line, so a hold at the start of a bar
                // ties the note over. In "C5 - E5 ." the C5 grows from 0.25 to 0.5.
                score.Entries.back().Length += step;
            } else {
                score.Entries.push_back(
                    {words[i], static_cast<float>(score.Bars) + static_cast<float>(i) * step, step});
            }
        }
    }
}

}  // namespace

float FrequencyOf(std::string_view note) {
    std::string_view rest = note;
    const auto pitchClass = TakePitchClass(rest);
    const auto octave = AsDigit(rest);
    if (!pitchClass || !octave) throw ValueError(fmt::format("\"{}\" is no note: write one like C4, F#5 or Bb2", note));
    return LowestC * RatioOf(static_cast<float>(*octave * Octave + *pitchClass));
}

void ReadValue(Score& field, const Value& value, Reader&) {
    field = {};
    for (const Value& line : value.IsList() ? value.AsList() : Value::List{value}) ReadBars(field, line.AsString());
    // Rests go only now, because a hold after a rest has to lengthen the rest and not the note
    // before it.
    std::erase_if(field.Entries, [](const Score::Entry& entry) { return entry.Word == "."; });
}

Chord::Chord(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> qualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};
    std::string_view quality = name;
    const auto root = TakePitchClass(quality);
    // What is left after the root must be a known quality: "Bbmaj7" has root 10 and leaves "maj7".
    if (!root || !qualities.contains(quality)) {
        throw ValueError(
            fmt::format("\"{}\" is no chord: write a root, alone or with m, 7, m7, maj7, sus or dim", name));
    }
    _root = *root;
    _intervals = qualities.at(quality);
}

float Chord::Tone(int number, float lowest) const {
    // Only the triad counts, so that a pattern keeps its shape over every chord. Tone 0 is the fifth below the root.
    const int index = number + 2;
    // Tone 1 has index 3, the root itself. Tone 0 has index 2: an octave down and a fifth up, 5
    // semitones below the root. Tone 4 has index 6, the root an octave higher.
    return FirstFrom(lowest, _root) * RatioOf(static_cast<float>((index / 3 - 1) * Octave + _intervals[index % 3]));
}

std::vector<float> Chord::Voicing(float lowest) const {
    std::vector<float> frequencies;
    // Tones are folded separately, so the root need not be the lowest: from C4 up, an F chord
    // gives F4, A4 and C4.
    for (const int interval : _intervals) frequencies.push_back(FirstFrom(lowest, _root + interval));
    return frequencies;
}

Strike::Strike(std::string_view word, const Chord* chord, float lowest) {
    // The mark stands at the end of the whole word and applies to all the notes joined by "+".
    if (word.ends_with('!') || word.ends_with('?')) {
        Gain = word.back() == '!' ? AccentGain : GhostGain;
        word.remove_suffix(1);
    }
    std::istringstream parts{std::string(word)};
    for (std::string part; std::getline(parts, part, '+');) {
        const auto number = AsDigit(part);
        if ((number || part == "*") && !chord)
            throw ValueError(fmt::format("\"{}\" needs a chord, and none is playing", part));
        if (part == "*") {
            std::ranges::copy(chord->Voicing(lowest), std::back_inserter(Frequencies));
        } else {
            Frequencies.push_back(part == "x" ? lowest : number ? chord->Tone(*number, lowest) : FrequencyOf(part));
        }
    }
    // A chord is as loud as a single note.
    if (!Frequencies.empty()) Gain /= std::sqrt(static_cast<float>(Frequencies.size()));
}

}  // namespace engine::synth
