#pragma once

#include <optional>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

/// A set of groups whose volumes the game sets by name.
class AudioMixer : public Asset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// The first group whose name contains `name`, or null.
    AudioMixerGroup* FindGroup(std::string_view name) const;

    /// In decibels. Answers false when no group exposes that name.
    bool SetVolume(std::string_view name, float decibels);
    std::optional<float> Volume(std::string_view name) const;

private:
    AudioMixerGroup* GroupExposing(std::string_view name) const;

    std::vector<Ref<AudioMixerGroup>> _groups;
};

}  // namespace engine
