#pragma once

#include "engine/audio/synth/Score.h"
#include "engine/audio/synth/Tone.h"

namespace engine::synth {

/// A sound effect: layers of tones, in an optional room, brought to a stated loudness.
class Sound : public AudioClip {
public:
    /// A tone that plays once, or a row of notes.
    struct Layer : Tone {
        static void Describe(Type<Layer>& type);

        /// The seconds at which its last note has died away.
        float End() const;

        float At = 0;
        /// The seconds that its notes share.
        float Length = 0.2f;
        Score Notes{{{"x", 0, 1}}, 1};
    };

    static void Describe(Type<Sound>& type);

    float Length() const override;
    int Channels() const override { return 1; }
    int BakeVersion() const override { return Version; }
    void Validate(Reader& reader) const override;

private:
    std::vector<float> Synthesize() const override;

    std::vector<Layer> _layers;
    float _loudness = -22;
    float _reverb = 0;
    float _room = 0.5f;
    /// Above 0, the sound is exactly so long and its tails come round.
    float _loop = 0;
};

}  // namespace engine::synth
