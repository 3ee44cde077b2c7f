#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Starts the eyelids below its node at one random moment of their "Idle" state, so that bodies do not blink in step.
class VorbexEyelidsAnimation : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace game
