#pragma once

#include "engine/core/Value.h"
#include "engine/render/models/Surface.h"

namespace engine::parts {

/// The triangles of the part's shape in its own space, bent and cut as it says. Empty for a part that only groups
/// others. `scale` is how much larger it will be in the world, which with `detail` decides how finely it is divided.
Surface BuildShape(const Value& part, float scale, float detail);

}  // namespace engine::parts
