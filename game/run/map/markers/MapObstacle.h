#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a node as an obstacle, for whoever designs the room. It does nothing.
class MapObstacle : public engine::Component {};

}  // namespace game
