#pragma once

#include "engine/core/Math.h"

namespace game {

class GameCharacter;

/// Who aims, and where: what a ground cursor follows.
class IGameCharacterTargetProvider {
public:
    virtual ~IGameCharacterTargetProvider() = default;

    virtual GameCharacter* Source() const = 0;
    virtual engine::Vec3 TargetPosition() const = 0;
};

}  // namespace game
