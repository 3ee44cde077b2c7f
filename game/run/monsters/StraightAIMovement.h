#pragma once

#include "game/run/monsters/AIMovement.h"

namespace game {

/// Runs straight until it meets an obstacle, and goes on from there in a new direction.
class StraightAIMovement : public AIMovement {
public:
    /// Leave a wall on a diagonal, at random, or toward where the player stood when the run for the wall began.
    enum class WallCollisionBehaviourType { Bounce, Random, Target };

    static void Describe(engine::Type<StraightAIMovement>& type);

    /// The diagonal nearest to the direction.
    static engine::Vec3 AlignTo42Degree(engine::Vec3 direction);

    float UpdateDelay() const override { return _updateDelay; }
    void OnUnstuck(GameCharacter&, MonsterThreat*) override {}

private:
    bool ShouldUpdate(GameCharacter& character, MonsterThreat* threat) override;
    engine::Vec3 OnUpdate(GameCharacter& character, MonsterThreat* threat, bool force) override;

    engine::Vec3 FirstDirection(const GameCharacter& character, const MonsterThreat* threat) const;
    /// Answers where the present direction ends, and turns the direction for the leg after it.
    engine::Vec3 GetNextBounce(GameCharacter& character);

    WallCollisionBehaviourType _onWallCollision = WallCollisionBehaviourType::Bounce;
    /// Zero has one chosen.
    engine::Vec3 _direction;
    float _updateDelay = DefaultUpdateDelay;
};

}  // namespace game
