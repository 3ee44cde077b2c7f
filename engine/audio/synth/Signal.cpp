/*
 * Works on whole signals in memory: measures and sets their loudness, lays one over another, and
 * adds a room. `Master` builds on `Loudness`; the others stand alone. The reverberation gives back
 * just the echoes, longer than its input by the decay time.
 */
#include "engine/audio/synth/Signal.h"

namespace engine::synth {
namespace {

constexpr float HighestPeak = 0.8f;

/// In samples. No two share a factor, so their echoes never pile up.
constexpr std::size_t EchoDelays[] = {1123, 1277, 1409, 1553, 1699, 1861, 2029, 2213};
constexpr std::size_t ScatterDelays[] = {523, 367, 211};
constexpr std::size_t SideDelay = 38;
/// How much of the treble survives each echo.
constexpr float Brightness = 0.55f;
/// Keeps the bass out of the room, where it would only boom.
constexpr float BassCut = 0.03f;

}  // namespace

float Loudness(std::span<const float> signal, std::size_t window) {
    double sum = 0, most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // A running sum over the last `window` samples, so the cost does not grow with the window.
        // A shorter signal is still divided by the full window and counts as quieter.
        sum += signal[i] * signal[i];
        if (i >= window) sum -= signal[i - window] * signal[i - window];
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Master(std::span<float> signal, float decibels, std::size_t window) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    // Silence has no loudness to scale from and would divide by 0.
    if (peak == 0) return;
    // The smaller gain wins, so a signal with sharp peaks may stay below the loudness asked for.
    const float gain = std::min(GainOf(decibels) / Loudness(signal, window), HighestPeak / peak);
    for (float& sample : signal) sample *= gain;
}

void Mix(Signal& into, const Signal& signal, float seconds, float gain) {
    if (into.empty()) return;
    // What runs past the end lands at the beginning, so a tail carries over when the result is
    // looped.
    std::size_t at = SamplesIn(seconds) % into.size();
    for (const float sample : signal) {
        into[at] += sample * gain;
        if (++at == into.size()) at = 0;
    }
}

Signal Reverberate(const Signal& signal, float seconds, int side) {
    Signal input = signal;
    input.resize(signal.size() + SamplesIn(seconds));
    float bass = 0;
    // Follows the slow part of the signal and subtracts it.
    for (float& sample : input) sample -= (bass += (sample - bass) * BassCut);

    Signal room(input.size()), echoes(input.size());
    for (std::size_t delay : EchoDelays) {
        // Another side gets slightly different delays, so that its echoes differ.
        delay += static_cast<std::size_t>(side) * SideDelay;
        // Chosen so that echoes have lost 60 decibels after `seconds`: a delay of a tenth of that
        // time loses 6 on each round.
        const float feedback = GainOf(-60 * static_cast<float>(delay) / (seconds * Rate));
        // Evens out the energy, since a loop with more feedback rings longer.
        const float share = std::sqrt((1 - feedback * feedback) / std::size(EchoDelays));
        std::ranges::fill(echoes, 0);
        float dull = 0;
        for (std::size_t i = delay; i < input.size(); ++i) {
            dull += (input[i - delay] + echoes[i - delay] * feedback - dull) * Brightness;
            echoes[i] = dull;
            room[i] += dull * share;
        }
    }
    // All-pass stages smear the separate echoes into a wash.
    for (const std::size_t delay : ScatterDelays) {
        for (std::size_t i = 0; i < room.size(); ++i) {
            // `echoes` now serves as the stage's memory. Its old content does no harm, because a
            // place is written before it is read.
            const float earlier = i >= delay ? echoes[i - delay] : 0;
            echoes[i] = room[i] + earlier / 2;
            room[i] = earlier - echoes[i] / 2;
        }
    }
    return room;
}

}  // namespace engine::synth
