#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks something under a character's model that is to stay where the character first appears.
class GameCharacterProps : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace game
