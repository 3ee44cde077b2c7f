#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// Something to play. Content makes one from a recipe: a `Sound` or a `Tune` (docs/content/sound.md).
class AudioClip : public Asset {
public:
    static constexpr int SampleRate = 44100;

    static void Describe(Type<AudioClip>& type);

    /// In seconds, at pitch 1. Known without the samples.
    virtual float Length() const = 0;
    virtual int Channels() const = 0;
    /// Interleaved. Read from the packed content, or synthesised where nothing was packed. None, after a logged error,
    /// when the packed ones are damaged: the game goes on without the sound.
    std::vector<std::int16_t> Samples() const;
    bool IsOptional() const final { return true; }

    /// Each play is detuned at random by up to so many semitones, so that repeats do not tire the ear.
    float PitchSpread() const { return _pitchSpread; }
    /// How many plays of this clip are heard at once.
    int MaxVoices() const { return _maxVoices; }

    std::string Bake() const final;

protected:
    /// Interleaved, between -1 and 1. Runs on a worker thread when content is packed.
    virtual std::vector<float> Synthesize() const = 0;

private:
    float _pitchSpread = 0;
    int _maxVoices = 3;
};

}  // namespace engine
