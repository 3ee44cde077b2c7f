/*
 * Renders single notes. Tone::Play sums oscillators into a buffer, then distorts, filters and
 * shapes it, and scales it last, so that none of the earlier steps changes the final loudness.
 * Pitch and filter glides share one span of seconds and are read through Glide::At. Oscillators
 * and filters carry state from sample to sample, so a note has to be worked out from its start and
 * in order.
 */
#include "engine/audio/synth/Tone.h"

#include "engine/audio/synth/Score.h"
#include "engine/core/Random.h"

namespace engine::synth {
namespace {

constexpr float Turn = 2 * Pi;
/// Glides and envelopes are worked out once for so many samples.
constexpr std::size_t Block = 16;
constexpr float LowestFrequency = 1, HighestFrequency = 18000;
/// A decay is the time to fall by 40 decibels; the note goes on a little longer, to fade out unheard.
constexpr float DecayRate = 4.6f, DecayOverhang = 1.25f;
constexpr float LoudnessWindow = 0.05f;

// After one decay this is exp(-4.6), about 0.01. An infinite decay gives 1 throughout, which is
// how AddWave is told to add no fall of its own.
float Falling(float time, float decay) {
    return std::exp(-DecayRate * time / decay);
}

/// Rounds the jump of a saw or square wave, which would otherwise alias.
float Rounding(float phase, float step) {
    // The correction reaches one step to either side of the jump, from 0 to 1 before it and from
    // -1 to 0 after it. Saw subtracts it, so the wave passes through 0 at the jump instead of
    // leaping from 1 to -1.
    const float distance = phase < step ? phase / step - 1 : phase > 1 - step ? (phase - 1) / step + 1 : 0;
    return distance * std::abs(distance);
}

class Oscillator {
public:
    Oscillator(Tone::WaveType wave, std::uint64_t seed) : _wave(wave), _random(seed) {}

    /// `step` and `shift` are in cycles.
    float Next(float step, float shift) {
        // The shift bends only the phase that is read. The stored phase moves on by the step
        // alone, so modulation cannot make the pitch drift.
        const float phase = _phase + shift - std::floor(_phase + shift);
        _phase += step - std::floor(_phase + step);
        switch (_wave) {
            case Tone::WaveType::Sine: return std::sin(Turn * phase);
            case Tone::WaveType::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
            case Tone::WaveType::Saw: return Saw(phase, step);
            // Two saws half a cycle apart: at phase 0.25 they give -0.5 - 0.5 = -1, at 0.75 they
            // give 0.5 + 0.5 = 1. Both jumps are rounded by Saw.
            case Tone::WaveType::Square: return Saw(phase, step) - Saw(phase + (phase < 0.5f ? 0.5f : -0.5f), step);
            case Tone::WaveType::Pluck: return String(step);
            case Tone::WaveType::Noise: return _random.Range(-1.f, 1.f);
            case Tone::WaveType::Crackle:
                // A higher frequency makes new grains more likely. Between them the level loses a
                // hundredth per sample and so halves in about 69.
                if (_random.Value() < step) _grain = _random.Value();
                return (_grain *= 0.99f) * _random.Range(-1.f, 1.f);
        }
        return 0;
    }

private:
    static float Saw(float phase, float step) { return 2 * phase - 1 - Rounding(phase, step); }

    /// A string, pulled aside near one end, whose shape goes round a loop that dulls it a little each time.
    float String(float step) {
        constexpr float PulledAt = 0.14f;
        // A step of 0.01 gives a period of 100 samples: 102 are filled with the pulled shape, and
        // later ones are averaged from those a period back. The 2 extra samples keep `from - 1`
        // above 0, and the least period of 3 keeps `from + 1` and its neighbour within what is
        // already written.
        const float period = std::max(1 / step, 3.f), time = static_cast<float>(_string.size());
        if (time < period + 2) {
            // Starting at half of PulledAt makes the first sample 2 * 0.5 - 1 = 0, so the note
            // begins without a jump.
            const float along = std::fmod(time / period + PulledAt / 2, 1.f);
            _string.push_back(2 * std::min(along / PulledAt, (1 - along) / (1 - PulledAt)) - 1);
        } else {
            const float from = time - period;
            _string.push_back(StringAt(from) * 0.6f + (StringAt(from - 1) + StringAt(from + 1)) * 0.2f);
        }
        // The ear hears the string's speed more than its place.
        const float before = _string.size() > 1 ? _string[_string.size() - 2] : 0;
        // Differences between neighbours shrink as the period grows; multiplying by the period
        // evens this out between low and high notes.
        return _string.back() + (_string.back() - before) * period * 0.06f;
    }
    float StringAt(float time) const {
        const auto index = static_cast<std::size_t>(time);
        return Lerp(_string[index], _string[index + 1], time - static_cast<float>(index));
    }

    Tone::WaveType _wave;
    RandomGenerator _random;
    float _phase = 0, _grain = 0;
    Signal _string;
};

/// Adds one oscillator. `decay` is its own, on top of the note's envelope.
void AddWave(Signal& signal, const Tone& tone, Oscillator oscillator, float ratio, float gain, float decay,
             float span) {
    Oscillator modulator(Tone::WaveType::Sine, 0);
    for (std::size_t first = 0; first < signal.size(); first += Block) {
        const float time = static_cast<float>(first) / Rate;
        const float wobble = RatioOf(tone.Vibrato.y * std::sin(Turn * tone.Vibrato.x * time));
        const float frequency = tone.Pitch.At(time / span) * ratio * wobble;
        // A block above the limit stays silent for this wave, whose phase waits until the pitch
        // comes down again.
        if (frequency > HighestFrequency) continue;
        // The depth is given in radians, and dividing by Turn makes it the cycles that Next
        // expects.
        const float depth = tone.Modulation.z > 0 ? tone.Modulation.y * Falling(time, tone.Modulation.z) / Turn : 0;
        const float level = gain * Falling(time, decay), step = frequency / Rate;
        for (std::size_t i = first; i < std::min(first + Block, signal.size()); ++i) {
            const float shift = depth != 0 ? depth * modulator.Next(step * tone.Modulation.x, 0) : 0;
            signal[i] += level * oscillator.Next(step, shift);
        }
    }
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable while its cutoff moves.
void Filter(Signal& signal, Pass pass, const Glide& cutoff, float resonance, float span) {
    if (cutoff.IsEmpty()) return;
    float bandState = 0, lowState = 0, g = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % Block == 0) g = std::tan(Pi * cutoff.At(static_cast<float>(i) / Rate / span) / Rate);
        // Band and low are solved together for the current sample, not from the last one's output.
        // The resonance is a divisor and must not be 0.
        const float band = (bandState + g * (signal[i] - lowState)) / (1 + g * (g + 1 / resonance));
        const float low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        signal[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : signal[i] - band / resonance - low;
    }
}

void Shape(Signal& signal, const Tone& tone, float held) {
    const float duration = tone.Duration(held);
    // Without sustain, a decay of 0.2 leaves a fade of 0.05, which begins just as attack and decay
    // are over. With sustain, the fade is the release and begins when the note is let go.
    const float fade = tone.Sustain > 0 ? tone.Release : tone.Decay * (DecayOverhang - 1);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) / Rate, left = Clamp01((duration - time) / fade);
        const float body = time < tone.Attack ? SmoothStep(0, 1, time / tone.Attack)
                                              : Lerp(tone.Sustain, 1.f, Falling(time - tone.Attack, tone.Decay));
        const float flutter = 1 - tone.Tremolo.y * (1 - std::cos(Turn * tone.Tremolo.x * time)) / 2;
        signal[i] *= body * left * left * flutter;
    }
}

void ScaleTo(Signal& signal, float loudness) {
    const float now = Loudness(signal, SamplesIn(LoudnessWindow));
    // Silence has no loudness to scale from, and the division would fail.
    if (now == 0) return;
    for (float& sample : signal) sample *= loudness / now;
}

}  // namespace

// Equal steps of progress give equal ratios: from 200 to 800, the middle is 200 * 4^0.5 = 400.
// There must be at least one frequency, so callers check IsEmpty where a glide is optional.
float Glide::At(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(Frequencies.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= Frequencies.size()) return Frequencies.back();
    return Frequencies[index] *
           std::pow(Frequencies[index + 1] / Frequencies[index], place - static_cast<float>(index));
}

void ReadValue(Glide& field, const Value& value, Reader&) {
    std::vector<float> frequencies;
    for (const Value& item : value.IsList() ? value.AsList() : Value::List{value}) {
        frequencies.push_back(item.IsString() ? FrequencyOf(item.AsString()) : item.AsFloat());
        // Written as a negated range so that a NaN is refused too. The field is assigned only
        // after every item has passed.
        if (!(frequencies.back() >= LowestFrequency && frequencies.back() <= HighestFrequency)) {
            throw ValueError(fmt::format("expected a frequency from {} to {}", LowestFrequency, HighestFrequency));
        }
    }
    if (frequencies.empty()) throw ValueError("expected at least one frequency");
    field.Frequencies = std::move(frequencies);
}

void Tone::Describe(Type<Tone>& type) {
    constexpr float Longest = 20;
    type.Field("wave", &Tone::Wave);
    type.Field("pitch", &Tone::Pitch);
    type.Field("partials", &Tone::Partials);
    type.Field("modulation", &Tone::Modulation);
    type.Field("detune", &Tone::Detune).Between(-24, 24);
    type.Field("vibrato", &Tone::Vibrato);
    type.Field("tremolo", &Tone::Tremolo);
    type.Field("lowpass", &Tone::Lowpass);
    type.Field("highpass", &Tone::Highpass);
    type.Field("bandpass", &Tone::Bandpass);
    // Resonance, decay and release all serve as divisors, so their ranges leave out 0.
    type.Field("resonance", &Tone::Resonance).Between(0.3f, 30);
    type.Field("drive", &Tone::Drive).AtLeast(0);
    type.Field("glideTime", &Tone::GlideTime).AtLeast(0);
    type.Field("attack", &Tone::Attack).Between(0, Longest);
    type.Field("decay", &Tone::Decay).Above(0).AtMost(Longest);
    type.Field("sustain", &Tone::Sustain).Between(0, 1);
    type.Field("release", &Tone::Release).Above(0).AtMost(Longest);
    type.Field("level", &Tone::Level).Between(-60, 20);
}

float Tone::Duration(float held) const {
    return Sustain > 0 ? held + Release : Attack + Decay * DecayOverhang;
}

Signal Tone::Play(float frequency, float held, std::uint64_t seed) const {
    Signal signal(SamplesIn(Duration(held)));
    const float span = GlideTime > 0 ? GlideTime : Sustain > 0 ? held + Release : Attack + Decay;
    // The whole glide is transposed: a pitch from 440 to 220, played at 880, has the ratio 2 and
    // runs from 880 to 440.
    const float ratio = frequency / OwnPitch();
    AddWave(signal, *this, {Wave, seed}, ratio * RatioOf(-Detune / 2), 1, Infinity, span);
    if (Detune != 0) AddWave(signal, *this, {Wave, seed + 1}, ratio * RatioOf(Detune / 2), 0.7f, Infinity, span);
    // Two falls multiplied together add their rates. For a share of 0.5 the partial's own decay is
    // Decay / (2 - 1), equal to the envelope's, and both together fall twice as fast. A share of 0
    // or less, or of 1 or more, leaves the fall to the envelope.
    for (const Vec3& partial : Partials) {
        // The note's envelope does part of the work.
        const float decay = partial.z > 0 && partial.z < 1 ? Decay / (1 / partial.z - 1) : Infinity;
        AddWave(signal, *this, {WaveType::Sine, seed}, ratio * partial.x, partial.y, decay, span);
    }
    // Before the filters, so that they can also soften the overtones this adds.
    if (Drive > 0) {
        for (float& sample : signal) sample = std::tanh(sample * Drive);
    }
    Filter(signal, Pass::High, Highpass, Resonance, span);
    Filter(signal, Pass::Band, Bandpass, Resonance, span);
    Filter(signal, Pass::Low, Lowpass, Resonance, span);
    Shape(signal, *this, held);
    ScaleTo(signal, GainOf(Level));
    return signal;
}

}  // namespace engine::synth
