#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace toolkit {

class AudioSourcePlus;

/// Makes particles sound as they land, the faster the louder, during the first seconds after it is enabled.
class AudioFromParticleCollision : public engine::Component {
public:
    static void Describe(engine::Type<AudioFromParticleCollision>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopListening(); }
    void OnParticleCollision(float greatestSqrSpeed);
    void StopListening();

    float _duration = 2;

    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<AudioSourcePlus> _audioSourcePlus;
    float _startTime = 0;
};

}  // namespace toolkit
