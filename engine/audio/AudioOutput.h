#pragma once

#include <vector>

namespace engine {

/// Where the sounds go. Until one is opened, everything plays in silence.
class AudioOutput {
public:
    /// The system's sound device. Without one it logs a line and answers false.
    static bool OpenDevice();
    /// An output that is heard only through `Render`.
    static bool OpenLoopback();
    /// The next so many seconds of the loopback output: left and right in turn, at `AudioClip::SampleRate`.
    static std::vector<float> Render(float seconds);
    static void Close();

    /// For the frame loop: advances the sounds and hands what changed to the output.
    static void Update(float realSeconds);
};

}  // namespace engine
