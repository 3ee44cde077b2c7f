#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Keeps the particles of its node equally dense as the node grows or shrinks.
class ParticleSystemEmissionScaler : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemEmissionScaler>& type);

private:
    void OnCreate() override;
    void OnNodeChanged(engine::NodeChange) override { _hasChanged = true; }
    void OnAfterFrame() override;
    void Validate(engine::Reader& reader) const override;

    float ScaleArea() const;

    engine::Ref<engine::ParticleSystem> _emission;
    float _startScaleArea = 0;
    float _startRateOverTimeMultiplier = 0;
    float _startRateOverDistanceMultiplier = 0;
    bool _hasChanged = false;
};

}  // namespace game
