#pragma once

#include "toolkit/pool/PoolItem.h"

namespace game {

/// The pooled debris that a dying character or a breaking prop leaves behind.
class ShardsExplosionFX : public toolkit::PoolItem {
public:
    /// Call it on an inactive copy under whatever bursts. The copy moves under `GameFX`, its shards fly away from the
    /// world position, and it returns to the pool by itself.
    virtual void PlayExplosion(engine::Vec3 explosionPosition) = 0;
};

}  // namespace game
