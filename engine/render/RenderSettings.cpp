#include "engine/render/RenderSettings.h"

namespace engine {

void Quality::SetLevel(int level) {
    _level = level;
    SmoothEdges = level >= 1;
    Shadows = level >= 2;
}

}  // namespace engine
