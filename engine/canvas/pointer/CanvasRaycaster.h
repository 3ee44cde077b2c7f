#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lets a canvas catch touches, for as long as it is enabled. A nested canvas without one does as its parent does.
class CanvasRaycaster final : public Component {};

}  // namespace engine
