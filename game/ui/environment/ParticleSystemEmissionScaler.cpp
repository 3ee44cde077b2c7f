/*
 * Scales a particle system's emission rates with the size of its node. OnCreate records the
 * starting rates and scale, a change of the node sets a flag, and OnAfterFrame works out new rates
 * once per frame at most.
 */
#include "game/ui/environment/ParticleSystemEmissionScaler.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

using namespace engine;

void ParticleSystemEmissionScaler::Describe(Type<ParticleSystemEmissionScaler>& type) {
    type.Requires<ParticleSystem>();
}

void ParticleSystemEmissionScaler::Validate(Reader& reader) const {
    const auto* system = GetComponent<ParticleSystem>();
    if (system && system->Scaling != ParticleSystem::ScalingType::Shape) {
        reader.Error("give the ParticleSystem \"scaling\": \"Shape\", or its particles grow as well");
    }
}

void ParticleSystemEmissionScaler::OnCreate() {
    _emission = GetComponent<ParticleSystem>();
    _startScaleArea = ScaleArea();
    _startRateOverTimeMultiplier = _emission->Rate;
    _startRateOverDistanceMultiplier = _emission->RateOverDistance;
    WatchNode();
}

// The product of all three axes, so a node doubled in each direction emits 8 times as much.
float ParticleSystemEmissionScaler::ScaleArea() const {
    const Vec3 scale = GetNode().WorldScale();
    return scale.x * scale.y * scale.z;
}

void ParticleSystemEmissionScaler::OnAfterFrame() {
    // The flag is cleared even when nothing follows. A starting scale of 0 on some axis would mean
    // a division by zero, so the rates then stay as they were.
    if (!std::exchange(_hasChanged, false) || _startScaleArea == 0) return;
    const float factor = ScaleArea() / _startScaleArea;
    // Reckoned from the starting rate, not the current one, so repeated changes do not pile up.
    _emission->Rate = _startRateOverTimeMultiplier * factor;
    _emission->RateOverDistance = _startRateOverDistanceMultiplier * factor;
}

}  // namespace game
