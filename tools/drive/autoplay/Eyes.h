#pragma once

#include <map>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "tools/drive/autoplay/Hazard.h"

namespace game {
class AbilityCursor;
class GameCharacter;
}  // namespace game

namespace drive {

/// What the test player makes of a fight. It knows only what is drawn, and as a person does: a new danger takes a
/// moment to be noticed, now and then a long one, and courses are judged from the last two glances, not quite truly.
class Eyes {
public:
    struct Enemy {
        engine::Vec2 Position, Velocity, Heading;
        float Radius;
        int HP;
    };

    explicit Eyes(engine::RandomGenerator& random) : _random(random) {}

    void Look(game::GameCharacter& player, engine::Node& room);

    const std::vector<Enemy>& Enemies() const { return _enemies; }
    const std::vector<Hazard>& Hazards() const { return _hazards; }

private:
    /// What is remembered of a thing from one glance to the next.
    struct Track {
        engine::Vec2 Position, Velocity;
        float SeenTime = 0, NoticedTime = 0;
        /// By how much its place is misjudged, and by how many radians its course.
        engine::Vec2 Offset;
        float Error = 0;
    };

    const Track& Follow(engine::Component& thing, engine::Vec2 position);
    void LookAtEnemies(const game::GameCharacter& player);
    void LookAtShots(game::GameCharacter& player);
    void LookAtWarning(game::AbilityCursor& cursor);
    void LookAtTraps(const engine::Node& room);

    engine::RandomGenerator& _random;
    std::map<engine::Ref<engine::Component>, Track> _tracks;
    std::vector<Enemy> _enemies;
    std::vector<Hazard> _hazards;
};

}  // namespace drive
