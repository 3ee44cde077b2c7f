/*
 * Listens to the particle system while enabled and turns the greatest squared speed of a collision
 * into a volume for AudioSourcePlus.
 */
#include "toolkit/audio/AudioFromParticleCollision.h"

#include "engine/particles/ParticleSystem.h"
#include "toolkit/audio/AudioSourcePlus.h"

namespace toolkit {

using namespace engine;

namespace {
// Compared with a squared speed, so particles slower than 1 are silent.
constexpr float QuietSqrSpeed = 1;
/// A faster particle plays above full volume.
constexpr float FullVolumeSqrSpeed = 100;
}  // namespace

void AudioFromParticleCollision::Describe(Type<AudioFromParticleCollision>& type) {
    type.Requires<AudioSourcePlus>();
    type.Requires<ParticleSystem>();
    type.Field("_duration", &AudioFromParticleCollision::_duration).AtLeast(0);
}

void AudioFromParticleCollision::OnCreate() {
    _particleSystem = GetComponent<ParticleSystem>();
    _audioSourcePlus = GetComponent<AudioSourcePlus>();
}

void AudioFromParticleCollision::OnEnable() {
    _startTime = Time::Now();
    _particleSystem->Collided.Add(this, &AudioFromParticleCollision::OnParticleCollision);
}

void AudioFromParticleCollision::StopListening() {
    if (_particleSystem) _particleSystem->Collided.RemoveAll(this);
}

void AudioFromParticleCollision::OnParticleCollision(float greatestSqrSpeed) {
    // The first collision after the time is up ends the listening; enabling the component again
    // restarts both.
    if (Time::Now() - _startTime > _duration) return StopListening();
    // The squares make the volume grow fast: speed 5 gives 25 / 100 = 0.25, speed 10 gives 1.
    if (greatestSqrSpeed >= QuietSqrSpeed) _audioSourcePlus->PlayRandomized(greatestSqrSpeed / FullVolumeSqrSpeed);
}

}  // namespace toolkit
