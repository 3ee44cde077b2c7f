#pragma once

#include "game/run/monsters/AIMovement.h"

namespace game {

/// Circles the aggro target at a distance, and searches around it while it is hidden.
class ChaseAIMovement : public AIMovement {
public:
    static void Describe(engine::Type<ChaseAIMovement>& type);

    /// A place for the character within about `radius` of the target.
    static engine::Vec3 GetRandomPositionNearby(GameCharacter& character, const GameCharacter& target, float radius);

    void OnUnstuck(GameCharacter&, MonsterThreat*) override {}

private:
    engine::Vec3 OnUpdate(GameCharacter& character, MonsterThreat* threat, bool force) override;

    /// The least and the greatest.
    engine::Vec2 _distanceToTarget{2, 6};
    /// In degrees. A range from 0 is centred on the monster's side of the target.
    engine::Vec2 _surroundAngleRange{0, 180};
    bool _searchIfCannotSee = true;
};

}  // namespace game
