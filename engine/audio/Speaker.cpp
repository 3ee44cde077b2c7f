/*
 * Plays clips through OpenAL on a fixed pool of sources. A clip is converted and uploaded on its
 * first use, together with a table of its power over time, and then kept until it is unloaded. A
 * started channel belongs to the caller until it is released; after that it must also fall silent
 * before it is used again. Fades and unloaded clips are dealt with in the update, which has to run
 * regularly.
 */
#include "engine/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int ChannelCount = 48;
/// Long enough for the mixer to have ramped a channel down.
constexpr float FadeTime = 0.06f;
// OpenAL caps a source's gain at 1 by default, so louder voices need this raised.
constexpr float MaxGain = 4;
// A fiftieth of a second, counted in frames.
constexpr int PowerWindow = AudioClip::SampleRate / 50;

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// Without a sound card the system's libraries print a screenful, where the game says it in one line.
ALCdevice* OpenQuietly() {
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    // The redirection holds for the whole process, so it spans just this one call and is undone
    // right after.
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

}  // namespace

struct Speaker::Device {
    // The order matters: a context must not be current when it is destroyed, and it must be gone
    // before its device closes. The checks cover a device that was only partly opened.
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Handle) alcCloseDevice(Handle);
    }

    ALCdevice* Handle = nullptr;
    ALCcontext* Context = nullptr;
    bool IsLoopback = false;
};

std::unique_ptr<Speaker> Speaker::Open(bool loopback) {
    auto device = std::make_unique<Device>();
    device->IsLoopback = loopback;
    device->Handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenQuietly();
    if (!device->Handle) return nullptr;

    // Pairs of a key and its value, ended by the 0 below. A loopback device has no format of its
    // own, so it needs the channels and sample type spelled out.
    std::vector<ALCint> attributes{ALC_FREQUENCY, AudioClip::SampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (loopback) {
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    device->Context = alcCreateContext(device->Handle, attributes.data());
    // Returning here destroys the half-opened device, which closes its handle.
    if (!device->Context || !alcMakeContextCurrent(device->Context)) return nullptr;
    return std::unique_ptr<Speaker>(new Speaker(std::move(device)));
}

Speaker::Speaker(std::unique_ptr<Device> device) : _device(std::move(device)), _channels(ChannelCount) {
    for (Channel& channel : _channels) {
        alGenSources(1, &channel.Source);
        alSourcei(channel.Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(channel.Source, AL_MAX_GAIN, MaxGain);
    }
}

Speaker::~Speaker() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // holds. The device is a member and so outlives this body, which keeps the context current for
    // these calls.
    for (const Channel& channel : _channels) alDeleteSources(1, &channel.Source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.Id);
}

const Speaker::Buffer& Speaker::Load(const AudioClip& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(&clip);
    Buffer& buffer = entry->second;
    if (!isNew) return buffer;

    // Everything goes out as stereo, which the mixer passes through without placing it in a room.
    std::vector<std::int16_t> samples = clip.Samples();
    if (clip.Channels() == 1) {
        samples.resize(samples.size() * 2);
        // Runs backward so that no sample is overwritten before it is read: from a, b the places 3
        // and 2 take b, then 1 and 0 take a. Going forward, a would replace b at place 1.
        for (std::size_t i = samples.size(); i-- > 0;) samples[i] = samples[i / 2];
    }
    // The extra entry holds the incomplete last window. It also gives an empty clip one entry, so
    // that `PowerAt` has something to read.
    buffer.Powers.resize(samples.size() / (2 * PowerWindow) + 1);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float sample = static_cast<float>(samples[i]) / INT16_MAX;
        // Left and right both count, hence the 2. A last window that is cut short is still divided
        // by the full size, as if silence followed.
        buffer.Powers[i / (2 * PowerWindow)] += sample * sample / (2 * PowerWindow);
    }
    alGenBuffers(1, &buffer.Id);
    alBufferData(buffer.Id, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 AudioClip::SampleRate);
    return buffer;
}

float Speaker::PowerAt(const AudioClip& clip, float position) {
    const std::vector<float>& powers = Load(clip).Powers;
    // At 0.05 seconds this is window 2, and the louder of windows 2 and 3 is answered. Positions
    // past the end use the last window.
    const auto window = static_cast<std::size_t>(ToInt(position * AudioClip::SampleRate) / PowerWindow);
    // Looking one window ahead turns a crowd down before it swells.
    return std::max(powers[std::min(window, powers.size() - 1)], powers[std::min(window + 1, powers.size() - 1)]);
}

std::optional<int> Speaker::Start(const AudioClip& clip, float position, float gain, float pitch, bool loop) {
    // A channel that was released may still be fading or playing out its clip, so being given back
    // is not enough.
    const auto free = std::ranges::find_if(
        _channels, [](const Channel& channel) { return !channel.InUse && !IsSounding(channel.Source); });
    if (free == _channels.end()) return std::nullopt;
    const int index = static_cast<int>(free - _channels.begin());
    free->InUse = true;
    // A sound may have ended by itself during its fade. The time left over would make `Update`
    // stop the new sound.
    free->FadeLeft = 0;
    // OpenAL accepts another buffer only while the source is not playing, which the search above
    // has made sure of.
    alSourcei(free->Source, AL_BUFFER, static_cast<ALint>(Load(clip).Id));
    Adjust(index, gain, pitch, loop);
    alSourcef(free->Source, AL_SEC_OFFSET, position);
    alSourcePlay(free->Source);
    return index;
}

void Speaker::Adjust(int channel, float gain, float pitch, bool loop) {
    const ALuint source = _channels[channel].Source;
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop);
}

void Speaker::Release(int index, bool fade) {
    Channel& channel = _channels[index];
    channel.InUse = false;
    // Without this a released loop would run on, and its channel would not become free.
    alSourcei(channel.Source, AL_LOOPING, AL_FALSE);
    if (!fade) return;
    // The source plays on at gain 0 while the mixer ramps down; `Update` stops it once the time is
    // over.
    alSourcef(channel.Source, AL_GAIN, 0);
    channel.FadeLeft = FadeTime;
}

void Speaker::Update(float seconds) {
    for (Channel& channel : _channels) {
        // With frames of 0.016 seconds, 0.06 falls to 0.044, 0.028, 0.012 and then below 0, so the
        // fourth update stops it.
        if (channel.FadeLeft > 0 && (channel.FadeLeft -= seconds) <= 0) alSourceStop(channel.Source);
    }
    // The clips of an unloaded bundle.
    std::erase_if(_buffers, [&](const auto& entry) {
        if (entry.first) return false;
        for (const Channel& channel : _channels) {
            ALint buffer = 0;
            alGetSourcei(channel.Source, AL_BUFFER, &buffer);
            if (static_cast<ALuint>(buffer) != entry.second.Id) continue;
            // A buffer can't be deleted while a source holds it, so the channels that use it are
            // stopped and emptied first.
            alSourceStop(channel.Source);
            alSourcei(channel.Source, AL_BUFFER, 0);
        }
        alDeleteBuffers(1, &entry.second.Id);
        return true;
    });
}

std::vector<float> Speaker::Render(float seconds) {
    if (!_device->IsLoopback) return {};
    const int frames = std::max(RoundToInt(seconds * AudioClip::SampleRate), 0);
    // The size counts left and right separately, while OpenAL is asked for frames.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_device->Handle, samples.data(), frames);
    return samples;
}

}  // namespace engine
