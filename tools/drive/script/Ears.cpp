/*
 * Renders the game's sound frame by frame and keeps it as 16-bit samples, to be tested for
 * loudness and written out as a WAV file. The constructor opens the loopback output, after which
 * `Hear` must be called for each frame that passes. The kept samples serve both `HearsSound` and
 * `Save`.
 */
#include "tools/drive/script/Ears.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Files.h"
#include "tools/drive/script/Step.h"

using namespace engine;

namespace drive {

namespace {

constexpr int Channels = 2, SampleBytes = sizeof(std::int16_t);
constexpr int SamplesPerSecond = Channels * AudioClip::SampleRate;
/// About -60 dB.
constexpr int FaintestSample = 32;
/// The output's limiter holds a mix just under 1, so one that comes this near was too loud.
constexpr float LoudestSample = 0.98f;

std::string LittleEndian(std::size_t number, int bytes) {
    std::string text;
    // The shift brings the next byte to the bottom and the cast keeps just that one: 258 in two
    // bytes gives 2, then 1.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> 8 * i);
    return text;
}

std::string Chunk(const char* name, const std::string& contents) {
    return name + LittleEndian(contents.size(), 4) + contents;
}

}  // namespace

Ears::Ears(std::filesystem::path file) : _file(std::move(file)) {
    if (!AudioOutput::OpenLoopback()) throw Failure("sound cannot be rendered");
}

void Ears::Hear(double seconds) {
    _seconds += seconds;
    // Asks for what is lacking against the total time, not for this frame's length, so rounding in
    // one frame is made up in the next.
    const double missing = _seconds - static_cast<double>(_samples.size()) / SamplesPerSecond;
    for (const float sample : AudioOutput::Render(static_cast<float>(missing))) {
        // Written as a negation so that NaN fails too.
        if (!(std::abs(sample) < LoudestSample)) throw Failure("the sound clips");
        _samples.push_back(static_cast<std::int16_t>(sample * INT16_MAX));
    }
}

bool Ears::HearsSound() const {
    // Capped because `last` must not ask for more than there is.
    const auto recent = std::span(_samples).last(std::min<std::size_t>(_samples.size(), SamplesPerSecond / 2));
    return std::ranges::any_of(recent, [](int sample) { return std::abs(sample) > FaintestSample; });
}

void Ears::Save() const {
    constexpr int PlainSamples = 1;
    const std::string format = LittleEndian(PlainSamples, 2) + LittleEndian(Channels, 2) +
                               LittleEndian(AudioClip::SampleRate, 4) +
                               LittleEndian(SamplesPerSecond * SampleBytes, 4) +
                               LittleEndian(Channels * SampleBytes, 2) + LittleEndian(8 * SampleBytes, 2);
    const std::string data(reinterpret_cast<const char*>(_samples.data()), _samples.size() * SampleBytes);
    WriteFile(_file, Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data)));
    fmt::print("{}\n", _file.string());
}

}  // namespace drive
