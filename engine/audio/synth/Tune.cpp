/*
 * Turns a score of sections into looping stereo music. OnLoaded completes sections from their
 * models and counts the bars, and has to run before Length or Synthesize, since both depend on
 * that count. NotesOf lays one track's notes out in seconds; Validate calls it to find bad words,
 * Synthesize to play them. Each track is rendered alone, then spread over two sides and a shared
 * room, whose echoes Mix wraps round the end.
 */
#include "engine/audio/synth/Tune.h"

#include "engine/core/Random.h"

namespace engine::synth {
namespace {

constexpr float LoudnessWindow = 3;
/// A held note ends this much early, so that the next one is heard to begin.
constexpr float Legato = 0.92f;
/// No player strikes two notes alike.
constexpr float Unevenness = 0.12f;

// The last entry in the list that has begun wins, or none if none has. The small tolerance absorbs
// rounding: with chords at 0 and 1, a note at 0.9995 gets the second.
std::optional<Chord> ChordAt(const Score& chords, float bars) {
    std::optional<Chord> found;
    for (const Score::Entry& entry : chords.Entries) {
        if (entry.Start <= bars + 1e-3f) found.emplace(entry.Word);
    }
    return found;
}

}  // namespace

void Tune::Track::Describe(Type<Track>& type) {
    type.Base<Tone>();
    type.Field("pan", &Track::Pan).Between(-1, 1);
    type.Field("reverb", &Track::Reverb).Between(0, 2);
}

void Tune::Section::Describe(Type<Section>& type) {
    type.Field("like", &Section::Like);
    type.Field("chords", &Section::Chords);
    type.Field("play", &Section::Play);
}

void Tune::Describe(Type<Tune>& type) {
    type.Base<AudioClip>();
    type.Field("tempo", &Tune::_tempo).Between(30, 300);
    type.Field("beatsPerBar", &Tune::_beatsPerBar).Between(1, 12);
    type.Field("swing", &Tune::_swing).Between(0, 0.5f);
    type.Field("room", &Tune::_room).Between(0.1f, 5);
    type.Field("loudness", &Tune::_loudness).Between(-60, -10);
    type.Field("tracks", &Tune::_tracks).Required();
    type.Field("sections", &Tune::_sections).Required();
    type.Field("order", &Tune::_order).Required();
}

void Tune::OnLoaded() {
    for (const std::string& name : _order) {
        const auto found = _sections.find(name);
        if (found == _sections.end()) continue;
        Section& section = found->second;
        if (const auto model = _sections.find(section.Like); model != _sections.end() && model != found) {
            // What the section has itself stays: insert skips tracks that are already there, even
            // those with a line of 0 bars. Only one step is followed, so a model with a model of
            // its own must come before this section in the order.
            if (section.Chords.Bars == 0) section.Chords = model->second.Chords;
            section.Play.insert(model->second.Play.begin(), model->second.Play.end());
        }
        // Counted at each appearance in the order, so a section played twice adds its bars twice.
        _bars += section.Chords.Bars;
    }
}

void Tune::Validate(Reader& reader) const {
    const auto expect = [&](const auto& known, const std::string& name, std::string_view kind) {
        if (!known.contains(name)) throw ValueError(fmt::format("there is no {} \"{}\"", kind, name));
    };
    try {
        // Names are checked before NotesOf runs, because it looks sections up with `at`. The first
        // error ends the checks.
        for (const std::string& name : _order) expect(_sections, name, "section");
        for (const auto& [name, section] : _sections) {
            if (!section.Like.empty()) expect(_sections, section.Like, "section");
            if (section.Chords.Bars == 0) throw ValueError(fmt::format("section \"{}\" needs chords", name));
            for (const auto& [track, line] : section.Play) {
                expect(_tracks, track, "track");
                // The test for 0 comes first, as it guards the remainder. Over 8 bars of chords a
                // line of 4 fits, while one of 3 leaves 2 over.
                if (line.Bars == 0 || section.Chords.Bars % line.Bars == 0) continue;
                throw ValueError(fmt::format("in section \"{}\", the {} bars of \"{}\" do not fit the {} of the chords",
                                             name, line.Bars, track, section.Chords.Bars));
            }
        }
        for (const auto& [name, track] : _tracks) NotesOf(name);
    } catch (const ValueError& error) {
        reader.Error(error.what());
    }
}

// Whole beats stay in place and the middle of a beat moves most. At tempo 120 with 4 beats and a
// swing of 0.5, bar 0.125 is beat 0.5, moved to 0.75, or 0.375 seconds instead of 0.25.
float Tune::SecondsAt(float bars) const {
    const float beats = bars * static_cast<float>(_beatsPerBar), within = beats - std::floor(beats);
    return (beats + _swing * std::min(within, 1 - within)) * 60 / _tempo;
}

std::vector<Tune::Note> Tune::NotesOf(const std::string& track) const {
    std::vector<Note> notes;
    int sectionStart = 0;
    for (const std::string& name : _order) {
        const Section& section = _sections.at(name);
        const auto found = section.Play.find(track);
        const Score line = found != section.Play.end() ? found->second : Score();
        // A line of 0 bars would never advance `repeat`, so it is passed over.
        for (int repeat = 0; line.Bars > 0 && repeat < section.Chords.Bars; repeat += line.Bars) {
            for (const Score::Entry& entry : line.Entries) {
                const float bars = static_cast<float>(repeat) + entry.Start;
                // Looked up anew in each repeat, so the same line follows the chords as they
                // change.
                const auto chord = ChordAt(section.Chords, bars);
                const Strike strike(entry.Word, chord ? &*chord : nullptr, _tracks.at(track).OwnPitch());
                const float start = SecondsAt(static_cast<float>(sectionStart) + bars);
                // Measured from the line's own start: whole bars do not alter the swing, and
                // repeats get exactly the same duration, which helps Synthesize to reuse their
                // sound.
                const float held = (SecondsAt(entry.Start + entry.Length) - SecondsAt(entry.Start)) * Legato;
                for (const float frequency : strike.Frequencies) notes.push_back({start, held, frequency, strike.Gain});
            }
        }
        sectionStart += section.Chords.Bars;
    }
    return notes;
}

std::vector<float> Tune::Synthesize() const {
    const std::size_t frames = SamplesIn(Length());
    std::array<Signal, 2> sides{Signal(frames), Signal(frames)};
    Signal toRoom(frames);
    RandomGenerator random;
    for (const auto& [name, track] : _tracks) {
        // Most notes come again and again: by frequency and duration, in thousandths.
        std::map<std::pair<int, int>, Signal> played;
        Signal signal(frames);
        for (const Note& note : NotesOf(name)) {
            // Keyed by how long the note sounds, not how long it is held: without sustain these
            // differ, and one rendering then serves every length at that frequency.
            Signal& sound = played[{RoundToInt(note.Frequency * 1000), RoundToInt(track.Duration(note.Held) * 1000)}];
            if (sound.empty()) sound = track.Play(note.Frequency, note.Held, random.Next());
            Mix(signal, sound, note.Start, note.Gain * random.Range(1 - Unevenness, 1.f));
        }
        // The squares of the two gains add up to 2 wherever the track is placed, so panning keeps
        // its power. In the middle both are 1.
        Mix(sides[0], signal, 0, std::sqrt(1 - track.Pan));
        Mix(sides[1], signal, 0, std::sqrt(1 + track.Pan));
        Mix(toRoom, signal, 0, track.Reverb);
    }

    std::vector<float> samples(2 * frames);
    for (int side = 0; side < 2; ++side) {
        Mix(sides[side], Reverberate(toRoom, _room, side), 0, 1);
        for (std::size_t i = 0; i < frames; ++i) samples[2 * i + side] = sides[side][i];
    }
    // The samples of both sides alternate, so 3 seconds take twice as many. Mastering them
    // together keeps the balance between the sides.
    Master(samples, _loudness, std::min(2 * SamplesIn(LoudnessWindow), samples.size()));
    return samples;
}

}  // namespace engine::synth
