/*
 * Moves a monster in straight legs from one obstacle to the next. OnUpdate makes sure there is a
 * direction, then GetNextBounce casts a sphere along it, answers where the leg ends and at once
 * stores the direction for the following leg. While a leg is being run, the stored direction is
 * therefore already that of the next one.
 */
#include "game/run/monsters/StraightAIMovement.h"

#include "engine/core/Random.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"
#include "game/run/Layer.h"
#include "game/run/map/Map.h"
#include "game/run/monsters/MonsterThreat.h"

namespace game {

using namespace engine;

namespace {

constexpr float DelayOnArrival = 0.01f;
constexpr float DistanceBetweenDecisions = 0.6f;
constexpr float CastHeight = 0.5f;
constexpr float CastLength = 50;
/// The cast is a little slimmer than the monster, since it would not see a wall that it started in.
constexpr float CastInset = 0.05f;

// A null target gives the zero vector, which OnUpdate reads as no direction chosen yet.
Vec3 DirectionTo(const GameCharacter* target, const GameCharacter& character) {
    return target ? Normalized(target->PositionCenter() - character.PositionCenter()) : Vec3();
}

}  // namespace

void StraightAIMovement::Describe(Type<StraightAIMovement>& type) {
    type.Base<AIMovement>();
    type.Field("_onWallCollision", &StraightAIMovement::_onWallCollision);
    type.Field("_direction", &StraightAIMovement::_direction);
}

// Looks at the signs of x and z alone and counts zero as positive: (0.9, 0, -0.1) becomes about
// (0.71, 0, -0.71).
Vec3 StraightAIMovement::AlignTo42Degree(Vec3 direction) {
    return Normalized(Vec3(direction.x < 0 ? -1 : 1, 0, direction.z < 0 ? -1 : 1));
}

bool StraightAIMovement::ShouldUpdate(GameCharacter& character, MonsterThreat* threat) {
    const bool hasArrived = AIMovement::ShouldUpdate(character, threat);
    // Underway, the delay is the time needed to run 0.6 units, so a monster with speed 3 waits 0.2
    // seconds between checks and a faster one waits less.
    _updateDelay = hasArrived ? DelayOnArrival : DistanceBetweenDecisions / character.Stats().ActualMovementSpeed();
    return hasArrived;
}

Vec3 StraightAIMovement::OnUpdate(GameCharacter& character, MonsterThreat* threat, bool) {
    // A direction set through the field is kept for the first leg; only one of nearly zero length
    // is replaced.
    if (SqrLength(_direction) < std::numeric_limits<float>::epsilon()) _direction = FirstDirection(character, threat);
    return GetNextBounce(character);
}

Vec3 StraightAIMovement::FirstDirection(const GameCharacter& character, const MonsterThreat* threat) const {
    switch (_onWallCollision) {
        case WallCollisionBehaviourType::Bounce:
            // A multiple of 90 plus 45 lands on a diagonal, as the later bounces do: a draw of 2
            // gives 225 degrees.
            return DirectionOfYaw(static_cast<float>(Random().Range(0, 4) * 90 + 45));
        case WallCollisionBehaviourType::Random: return DirectionOfYaw(Random().Range(0.f, 360.f));
        case WallCollisionBehaviourType::Target:
            return DirectionTo(threat ? threat->AggroTarget() : nullptr, character);
    }
    throw std::out_of_range("_onWallCollision");
}

Vec3 StraightAIMovement::GetNextBounce(GameCharacter& character) {
    const Vec3 position = character.PositionCenter();
    const float radius = std::min(character.Stats().AgentRadius(), character.GetComponent<CharacterMover>()->Radius());
    const auto hit = Physics::SphereCast(position + Up * CastHeight, radius - CastInset, _direction, CastLength,
                                         Layer::MaskObstacles());
    // With no obstacle within the cast length the monster's own position is the answer, and the
    // direction stays as it was.
    if (!hit) return position;

    const Vec3 end = Map::Instance().SamplePosition(position + Normalized(_direction) * hit->Distance, character);
    // Meeting the top edge of a low obstacle tilts the normal, and a run along that would pass over every wall.
    const Vec3 normal = Normalized(Vec3(hit->Normal.x, 0, hit->Normal.z));
    switch (_onWallCollision) {
        // Running along (0.71, 0, 0.71) into a wall with normal (-1, 0, 0) reflects to (-0.71, 0,
        // 0.71). Aligning afterwards keeps the run on a diagonal even when the wall stands askew.
        case WallCollisionBehaviourType::Bounce: _direction = AlignTo42Degree(Reflect(_direction, normal)); break;
        case WallCollisionBehaviourType::Random:
            // At most 90 degrees to either side of the normal, so the new direction does not point
            // into the wall.
            _direction = AngleAxis(Random().Range(-90.f, 90.f), Up) * normal;
            break;
        case WallCollisionBehaviourType::Target:
            // Without a player this becomes zero, and the next OnUpdate falls back to
            // FirstDirection, which aims at the aggro target instead.
            _direction = DirectionTo(Game::Instance().PlayerCharacter(), character);
            break;
    }
    return end;
}

}  // namespace game
