/*
 * Picks a clip and pitch at random for the node's audio source, unless the last play was less than
 * the cooldown ago.
 */
#include "toolkit/audio/AudioSourcePlus.h"

#include "engine/core/Random.h"

namespace toolkit {

using namespace engine;

namespace {
constexpr double Cooldown = 0.15;
/// Frame times that add up to the cooldown may fall a hair short of it.
constexpr double TimeTolerance = 1e-6;
constexpr float NoDelay = 1e-5f;
}  // namespace

void AudioSourcePlus::Describe(Type<AudioSourcePlus>& type) {
    type.Requires<AudioSource>();
    type.Field("AudioClips", &AudioSourcePlus::AudioClips);
    type.Field("PlayOnEnable", &AudioSourcePlus::PlayOnEnable);
    type.Field("PlayOneShot", &AudioSourcePlus::PlayOneShot);
    type.Field("Delay", &AudioSourcePlus::Delay);
    type.Field("Pitch", &AudioSourcePlus::Pitch);
    // PlayRandomized is overloaded, so the cast chooses the version without a parameter.
    type.Method("PlayRandomized", static_cast<void (AudioSourcePlus::*)()>(&AudioSourcePlus::PlayRandomized));
    type.Method("ResetCooldown", &AudioSourcePlus::ResetCooldown);
}

void AudioSourcePlus::OnCreate() {
    _source = GetNode().GetOrAddComponent<AudioSource>();
    // Otherwise the source could start by itself, past the random choice and the cooldown.
    _source->SetPlayOnEnable(false);
}

void AudioSourcePlus::OnEnable() {
    // A component that is enabled again may play at once, however recent its last sound.
    ResetCooldown();
    if (PlayOnEnable) PlayRandomized();
}

void AudioSourcePlus::PlayRandomized(float volumeScale) {
    if (!_source || AudioClips.empty() || Time::PreciseNow() - _lastPlayTime < Cooldown - TimeTolerance) return;
    AudioClip* clip = AudioClips[DressingRandom().Range(0, static_cast<int>(AudioClips.size()))];
    _source->SetClip(clip);
    _source->SetPitch(DressingRandom().Range(Pitch.x, Pitch.y));
    if (PlayOneShot) {
        _source->PlayOneShot(clip, volumeScale);
    } else {
        // A delay of (0, 0) plays at once without drawing a random number.
        _source->PlayDelayed(Length(Delay) < NoDelay ? 0 : DressingRandom().Range(Delay.x, Delay.y));
    }
    // Set only after a play, so refused calls do not lengthen the cooldown.
    _lastPlayTime = Time::PreciseNow();
}

}  // namespace toolkit
