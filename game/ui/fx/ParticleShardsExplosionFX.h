#pragma once

#include "game/ui/fx/ShardsExplosionFX.h"

namespace game {

/// Debris made of particles, which face away from the explosion and must be over within 4 seconds.
class ParticleShardsExplosionFX : public ShardsExplosionFX {
public:
    void PlayExplosion(engine::Vec3 explosionPosition) override;

private:
    engine::Routine Explode(engine::Vec3 explosionPosition);
};

}  // namespace game
