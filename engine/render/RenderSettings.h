#pragma once

#include "engine/core/Color.h"

namespace engine {

/// The air of the world. The ambient colours are what the shaded side of things is lit by, so they colour the shade.
struct RenderSettings {
    static constexpr Color DefaultSkyColor{0.70f, 0.74f, 0.88f};
    static constexpr Color DefaultEquatorColor{0.62f, 0.62f, 0.80f};
    static constexpr Color DefaultGroundColor{0.54f, 0.50f, 0.66f};

    /// Back to the default light, with no fog. The settings outlast a scene, so whoever changed them calls this.
    static void Reset();

    static inline Color AmbientSkyColor = DefaultSkyColor;
    static inline Color AmbientEquatorColor = DefaultEquatorColor;
    static inline Color AmbientGroundColor = DefaultGroundColor;

    /// Linear, by distance in front of the camera.
    static inline bool Fog = false;
    static inline Color FogColor = Color::White;
    static inline float FogStartDistance = 60, FogEndDistance = 100;
};

/// What the picture may cost.
struct Quality {
    /// 0 low, 1 medium, 2 high. Sets the switches below: smooth edges from medium, shadows at high.
    static void SetLevel(int level);
    static int Level() { return _level; }

    static inline bool Shadows = false;
    static inline bool SmoothEdges = true;
    /// Smooths by multisampling even on a software rasteriser, which otherwise gets a cheaper filter.
    static inline bool AlwaysMultisample = false;

private:
    static inline int _level = 1;
};

}  // namespace engine
