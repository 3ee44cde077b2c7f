#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A marker without behaviour.
class TimeScaler : public engine::Component {};

}  // namespace game
