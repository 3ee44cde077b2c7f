/*
 * Picks the place a monster heads for while it hunts. A detected target gets a random place in a
 * ring around it; a hidden one, if searching is on, gets a point close to it. Both pass through
 * the map's SamplePosition. Without a target the monster's own position is returned.
 */
#include "game/run/monsters/ChaseAIMovement.h"

#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/run/map/Map.h"
#include "game/run/monsters/MonsterThreat.h"

namespace game {

using namespace engine;

namespace {

constexpr float SearchRadius = 2;
constexpr int ChaseTries = 4;
constexpr int SearchSteps = 5;

}  // namespace

void ChaseAIMovement::Describe(Type<ChaseAIMovement>& type) {
    type.Base<AIMovement>();
    type.Field("_distanceToTarget", &ChaseAIMovement::_distanceToTarget);
    type.Field("_surroundAngleRange", &ChaseAIMovement::_surroundAngleRange);
    type.Field("_searchIfCannotSee", &ChaseAIMovement::_searchIfCannotSee);
}

Vec3 ChaseAIMovement::OnUpdate(GameCharacter& character, MonsterThreat* threat, bool) {
    const GameCharacter* target = threat ? threat->AggroTarget() : nullptr;
    if (!target) return character.PositionCenter();
    const Map& map = Map::Instance();
    if (_searchIfCannotSee && !target->IsDetectedByEnemies()) {
        return map.SamplePosition(GetRandomPositionNearby(character, *target, SearchRadius), character);
    }

    const float nearest = _distanceToTarget.x, farthest = _distanceToTarget.y;
    // The ring's inner edge as a share of the outer. For 2 and 6 it is 1/3, so the draw runs from
    // 1/9 to 1, its root from 1/3 to 1 and the distance from 2 to 6.
    const float innerShare = farthest > 0 ? nearest / farthest : 0;
    const Vec3 side = Normalized(character.PositionCenter() - target->PositionCenter());
    Vec3 place;
    for (int i = 0; i < ChaseTries; ++i) {
        // The root spreads the places evenly over the ring's area.
        const float distance = std::sqrt(Random().Range(innerShare * innerShare, 1.f)) * farthest;
        // 0 to 180 becomes -90 to 90 around the monster's side.
        const float angle = Random().Range(_surroundAngleRange.x, _surroundAngleRange.y) - _surroundAngleRange.y / 2;
        place = map.SamplePosition(target->PositionCenter() + AngleAxis(angle, Up) * side * distance, character);
        // Sampling can shift a place too close to the target, hence the new draws. After the last
        // one the place is kept regardless.
        if (target->DistanceTo(place, true) >= nearest) break;
    }
    return place;
}

Vec3 ChaseAIMovement::GetRandomPositionNearby(GameCharacter& character, const GameCharacter& target, float radius) {
    const Vec2 offset = Random().InsideUnitCircle() * radius;
    if (!Map::HasInstance() || !Map::Instance().CurrentInfo()) return character.PositionCenter();
    NavHit hit;
    // Pulls the point towards the target in fifths of the offset, ending at the target itself,
    // until one is accepted.
    for (int step = SearchSteps; step >= 0; --step) {
        const Vec3 point =
            target.PositionCenter() + Vec3(offset.x, 0, offset.y) * (static_cast<float>(step) / SearchSteps);
        if (Map::Instance().SamplePosition(point, hit, character) || target.DistanceTo(hit.Position, true) < radius)
            break;
    }
    return hit.Position;
}

}  // namespace game
