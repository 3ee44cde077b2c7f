/*
 * Binds a group's settings to their names in content, with limits on the numbers, and turns its
 * volume into a linear gain.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/synth/Signal.h"

namespace engine {

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("volumeName", &AudioMixerGroup::_volumeName);
    type.Field("volume", &AudioMixerGroup::_volume).Between(Silence, 0);
    type.Field("maxVoices", &AudioMixerGroup::_maxVoices).AtLeast(1);
    type.Field("ceiling", &AudioMixerGroup::_ceiling).AtMost(0);
    type.Field("followsGameTime", &AudioMixerGroup::_followsGameTime);
}

float AudioMixerGroup::Gain() const {
    // The conversion alone would leave a faint trace at -80 decibels; this makes it exactly 0.
    return _volume > Silence ? synth::GainOf(_volume) : 0;
}

}  // namespace engine
