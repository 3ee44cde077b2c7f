#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

/// The synthesiser that turns recipes into samples when content is packed.
namespace engine::synth {

/// One channel, at `AudioClip::SampleRate`.
using Signal = std::vector<float>;

inline constexpr float Rate = AudioClip::SampleRate;
/// Raise it whenever the same recipe would sound different.
inline constexpr int Version = 2;

inline float GainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}
inline float RatioOf(float semitones) {
    return std::exp2(semitones / 12);
}
inline std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(std::max(RoundToInt(seconds * Rate), 0));
}

/// The root mean square of the loudest stretch of so many samples.
float Loudness(std::span<const float> signal, std::size_t window);
/// Scales the signal to that loudness in decibels, or as near as it gets without clipping.
void Master(std::span<float> signal, float decibels, std::size_t window);

/// Adds a signal from a moment on. What runs past the end comes round to the beginning, so that a loop has no seam.
void Mix(Signal& into, const Signal& signal, float seconds, float gain);
/// The echoes alone, of a room in which they die away in so many seconds. The two sides of a stereo pair differ in
/// `side`.
Signal Reverberate(const Signal& signal, float seconds, int side);

}  // namespace engine::synth
