/*
 * Collects the particle systems once at creation and switches their emission together.
 */
#include "game/ui/fx/ParticleSystemEmitter.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

using namespace engine;

void ParticleSystemEmitter::OnCreate() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(Search::All))
        _particleSystems.push_back(system);
    // A switch before this point would have found an empty list, so the current state is applied
    // here.
    SetEmitting(IsEnabled());
}

void ParticleSystemEmitter::SetEmitting(bool emitting) {
    for (ParticleSystem* system : _particleSystems) {
        if (system) system->Emitting = emitting;
    }
}

}  // namespace game
