#pragma once

#include "engine/types/Type.h"

namespace game {

/// A camera shake, as effect and projectile data carry it.
struct CameraShakeFX {
    static void Describe(engine::Type<CameraShakeFX>& type);

    /// Does nothing without a duration.
    void Play() const;

    float Duration = -1;
    float Magnitude = 0.25f;
    float Interval = 0.25f;
};

}  // namespace game
