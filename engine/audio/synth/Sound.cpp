/*
 * Renders a sound effect into one channel of samples. Synthesize sizes its buffer from Length,
 * plays the layers' notes through Tone::Play and mixes them in at their moments. The room's echoes
 * follow, and Master comes last so that the stated loudness covers them too. With a loop, the
 * buffer is exactly that long, and Mix brings whatever rings past its end back to the start.
 */
#include "engine/audio/synth/Sound.h"

namespace engine::synth {
namespace {
constexpr float LoudnessWindow = 0.1f;
/// The rest of a room's tail is too faint to keep a voice for.
constexpr float KeptTail = 0.6f;
}  // namespace

void Sound::Layer::Describe(Type<Layer>& type) {
    type.Base<Tone>();
    type.Field("at", &Layer::At).Between(0, 20);
    type.Field("length", &Layer::Length).Above(0).AtMost(20);
    type.Field("notes", &Layer::Notes);
}

// With the default envelope, score and length, the note lasts 0.003 + 0.2 * 1.25 = 0.253 seconds,
// longer than the 0.2 of the layer itself.
float Sound::Layer::End() const {
    float end = 0;
    for (const Score::Entry& note : Notes.Entries) {
        end = std::max(end, At + note.Start * Length + Duration(note.Length * Length));
    }
    return end;
}

void Sound::Describe(Type<Sound>& type) {
    type.Base<AudioClip>();
    type.Field("layers", &Sound::_layers).Required();
    type.Field("loudness", &Sound::_loudness).Between(-60, -10);
    type.Field("reverb", &Sound::_reverb).Between(0, 2);
    type.Field("room", &Sound::_room).Between(0.1f, 5);
    type.Field("loop", &Sound::_loop).Between(0, 20);
}

float Sound::Length() const {
    if (_loop > 0) return _loop;
    float end = 0;
    for (const Layer& layer : _layers) end = std::max(end, layer.End());
    return end + (_reverb > 0 ? _room * KeptTail : 0);
}

void Sound::Validate(Reader& reader) const {
    try {
        for (const Layer& layer : _layers) {
            // Built and dropped at once: a word that cannot be struck throws, and the reader gets
            // the message.
            for (const Score::Entry& note : layer.Notes.Entries) Strike(note.Word, nullptr, layer.OwnPitch());
        }
    } catch (const ValueError& error) {
        reader.Error(error.what());
    }
}

std::vector<float> Sound::Synthesize() const {
    Signal signal(SamplesIn(Length()));
    // Sounds that shared their noise would add up louder than they are.
    std::uint64_t seed = signal.size();
    for (const Layer& layer : _layers) {
        for (const Score::Entry& note : layer.Notes.Entries) {
            const Strike strike(note.Word, nullptr, layer.OwnPitch());
            for (const float frequency : strike.Frequencies) {
                // Play uses the seed and, for its detuned oscillator, the seed plus 1, hence the
                // steps of 2.
                Mix(signal, layer.Play(frequency, note.Length * layer.Length, seed += 2),
                    layer.At + note.Start * layer.Length, strike.Gain);
            }
        }
    }
    if (_reverb > 0) {
        Signal echoes = Reverberate(signal, _room, 0);
        if (_loop == 0) {
            echoes.resize(signal.size());
            // Without a loop the echoes are cut at the buffer's end, so they fade over the second
            // half of the kept tail, down to 0 at the last sample.
            const std::size_t fade = std::min(SamplesIn(_room * KeptTail / 2), echoes.size());
            for (std::size_t i = 0; i < fade; ++i)
                echoes.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
        Mix(signal, echoes, 0, _reverb);
    }
    Master(signal, _loudness, SamplesIn(LoudnessWindow));
    return signal;
}

}  // namespace engine::synth
