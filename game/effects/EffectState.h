#pragma once

#include "engine/core/Object.h"

namespace game {

/// The base of what an effect keeps for one target. The effect owns its states, usually in a `toolkit::SimplePool`:
/// it takes one at the first application and gives it back at the last cancel. The stack only carries the pointer.
/// It is an `Object`, so that a state can receive events and own routines.
class EffectState : public engine::Object {};

}  // namespace game
