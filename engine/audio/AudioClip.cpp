/*
 * Converts synthesised sound to 16-bit samples and back from bytes: `Bake` writes the layout that
 * `Samples` reads, in the machine's own byte order.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

#include "engine/assets/Archive.h"
#include "engine/core/Log.h"

namespace engine {

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Field("pitchSpread", &AudioClip::_pitchSpread).Between(0, 12);
    type.Field("maxVoices", &AudioClip::_maxVoices).AtLeast(1);
}

std::vector<std::int16_t> AudioClip::Samples() const {
    std::string bytes;
    try {
        bytes = Data();
    } catch (const Archive::Damaged& damage) {
        Log::Error("{}; it is left out", damage.what());
    }
    // After damage `bytes` is still empty, which gives no samples. A trailing odd byte is dropped:
    // 5 bytes make 2 samples.
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

std::string AudioClip::Bake() const {
    const std::vector<float> samples = Synthesize();
    std::string bytes(samples.size() * sizeof(std::int16_t), '\0');
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clamped first, as a louder value would not fit in 16 bits: 1.5 becomes 1, then 32767.
        const auto sample = static_cast<std::int16_t>(ToInt(Clamp(samples[i], -1, 1) * INT16_MAX));
        std::memcpy(&bytes[i * sizeof sample], &sample, sizeof sample);
    }
    return bytes;
}

}  // namespace engine
