#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The particle systems on its node and below it emit exactly while this component is enabled.
class ParticleSystemEmitter : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override { SetEmitting(true); }
    void OnDisable() override { SetEmitting(false); }

    void SetEmitting(bool emitting);

    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
};

}  // namespace game
