#pragma once

#include "tools/drive/autoplay/Footwork.h"
#include "tools/drive/autoplay/Thumbs.h"

namespace game {
class RoomStage;
}

namespace drive {

/// Plays one room: finds a place to shoot from, looks for monsters that hide, fetches the bonus, and leaves.
class Tactics {
public:
    Tactics(game::RoomStage& stage, engine::RandomGenerator& random);

    const game::RoomStage* Stage() const { return _stage; }
    /// Call it before every frame in which the player has control.
    void Update(game::GameCharacter& player, Thumbs& thumbs);

private:
    void ChooseGoal(engine::Vec2 position, float range);
    bool HeadForFight(engine::Vec2 position, float range);
    void HeadForUnsearchedGround(engine::Vec2 position);
    Footwork::Move ChooseMove(const game::GameCharacter& player);
    void Perform(const Footwork::Move& move, Thumbs& thumbs);

    engine::Ref<game::RoomStage> _stage;
    engine::RandomGenerator& _random;
    Floor _floor;
    Eyes _eyes;

    float _nextThoughtTime = 0;
    float _nextGoalTime = 0;
    float _nextDashSpellTime = 0;
    bool _thinksOfDashing = false;
    engine::Vec2 _heading;
    /// When it last stood long enough to fire, and when it last walked.
    float _firingTime = 0, _walkingTime = 0;
    /// The hit points of all monsters in view, and when they last changed.
    int _enemyHP = 0;
    float _progressTime = 0;
};

}  // namespace drive
