/*
 * Puts back the ambient colours and turns fog off, leaving the fog's colour and distances as they
 * are, and derives the quality switches from one level.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSettings::Reset() {
    AmbientSkyColor = DefaultSkyColor;
    AmbientEquatorColor = DefaultEquatorColor;
    AmbientGroundColor = DefaultGroundColor;
    Fog = false;
}

void Quality::SetLevel(int level) {
    _level = level;
    SmoothEdges = level >= 1;
    Shadows = level >= 2;
}

}  // namespace engine
