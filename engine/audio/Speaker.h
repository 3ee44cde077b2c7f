#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace engine {

/// An open OpenAL device: a fixed set of channels, and the clips that were handed to it. Private to the audio.
class Speaker {
public:
    /// Null when there is no such device.
    static std::unique_ptr<Speaker> Open(bool loopback);
    ~Speaker();

    /// Answers the channel, or nothing when all are busy.
    std::optional<int> Start(const AudioClip& clip, float position, float gain, float pitch, bool loop);
    void Adjust(int channel, float gain, float pitch, bool loop);
    /// Gives a channel back. What it plays either runs to its end or fades at once, without a click.
    void Release(int channel, bool fade);

    /// The clip's mean square level around that moment.
    float PowerAt(const AudioClip& clip, float position);

    void Update(float seconds);
    std::vector<float> Render(float seconds);

private:
    struct Device;
    struct Channel {
        unsigned Source = 0;
        bool InUse = false;
        float FadeLeft = 0;
    };
    struct Buffer {
        unsigned Id = 0;
        std::vector<float> Powers;
    };

    explicit Speaker(std::unique_ptr<Device> device);

    const Buffer& Load(const AudioClip& clip);

    std::unique_ptr<Device> _device;
    std::vector<Channel> _channels;
    std::unordered_map<Ref<const AudioClip>, Buffer> _buffers;
};

}  // namespace engine
