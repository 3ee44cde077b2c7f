#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a node as one part of a room, for whoever designs the room. It does nothing.
class MapArea : public engine::Component {};

}  // namespace game
