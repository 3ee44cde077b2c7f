#pragma once

#include "engine/assets/Asset.h"

namespace engine {

/// A family of sounds that share one volume and one budget of loudness, so that a crowd does not get loud.
class AudioMixerGroup : public Asset {
public:
    /// A volume at or below this many decibels is silence.
    static constexpr float Silence = -80;

    static void Describe(Type<AudioMixerGroup>& type);

    /// The name under which its mixer exposes the volume, such as "SFX/Volume".
    const std::string& VolumeName() const { return _volumeName; }
    /// In decibels.
    float Volume() const { return _volume; }
    void SetVolume(float decibels) { _volume = decibels; }
    /// The volume as a factor.
    float Gain() const;

    /// How many of its sounds are heard at once: a new one silences the faintest.
    int MaxVoices() const { return _maxVoices; }
    /// The loudness in decibels that its sounds may reach together; beyond it, all are turned down.
    float Ceiling() const { return _ceiling; }
    /// Its loops are not heard while game time stands still.
    bool FollowsGameTime() const { return _followsGameTime; }

private:
    std::string _volumeName;
    float _volume = 0;
    int _maxVoices = 12;
    float _ceiling = 0;
    bool _followsGameTime = false;
};

}  // namespace engine
