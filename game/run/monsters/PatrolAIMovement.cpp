/*
 * Chooses when a wandering monster gets a new place to walk to, and which. ShouldUpdate holds the
 * next walk back until the rest is over, and OnUpdate answers a sampled point and clears the
 * rest's start, so the next arrival begins a fresh rest. Getting stuck sets a flag that both read:
 * OnUpdate turns the monster back, and ShouldUpdate skips the rest.
 */
#include "game/run/monsters/PatrolAIMovement.h"

#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/run/map/Map.h"

namespace game {

using namespace engine;

namespace {

constexpr float MinRetreat = 1, MaxRetreat = 3;
constexpr float RetreatSpread = 10;
/// Each try that finds no complete path looks closer by.
constexpr float Reaches[] = {6, 5, 4, 3};

}  // namespace

void PatrolAIMovement::Describe(Type<PatrolAIMovement>& type) {
    type.Base<AIMovement>();
    type.Field("_isWalking", &PatrolAIMovement::_isWalking);
    type.Field("_restDuration", &PatrolAIMovement::_restDuration).AtLeast(0);
}

void PatrolAIMovement::OnUnstuck(GameCharacter& character, MonsterThreat* threat) {
    _isStuck = true;
    UpdateObjective(character, threat, true);
}

bool PatrolAIMovement::ShouldUpdate(GameCharacter& character, MonsterThreat* threat) {
    if (std::exchange(_firstTime, false)) return true;
    if (!AIMovement::ShouldUpdate(character, threat)) return false;
    // The stuck flag is spent here, not in OnUpdate, so the end of a retreat leads on without a
    // rest.
    if (std::exchange(_isStuck, false) || _restDuration <= 0) return true;
    if (std::isnan(_restStartTime)) _restStartTime = Time::Now();
    return Time::Now() - _restStartTime > _restDuration;
}

Vec3 PatrolAIMovement::OnUpdate(GameCharacter& character, MonsterThreat*, bool) {
    if (!Map::HasInstance()) return {};
    Map& map = Map::Instance();
    _restStartTime = NaN;
    const Vec3 center = character.PositionCenter();
    if (_isStuck) {
        const float distance = Random().Range(MinRetreat, MaxRetreat);
        // Between 170 and 190 degrees from the facing, so the monster backs off roughly the way it
        // came.
        const Quat turn = AngleAxis(180 + Random().Range(-RetreatSpread, RetreatSpread), Up);
        return map.SamplePosition(center + turn * character.Direction() * distance, character);
    }

    const Bounds room = map.PlondraBounds();
    Vec3 place;
    for (const float reach : Reaches) {
        // Clamping to the room keeps the draw inside it: at x = 1 in a room from 0 to 20, a reach
        // of 6 draws from 0 to 7.
        const Vec3 low = room.ClosestPoint(center - reach), high = room.ClosestPoint(center + reach);
        const float x = Random().Range(low.x, high.x);
        const float z = Random().Range(low.z, high.z);
        place = map.SamplePosition({x, 0, z}, character);
        if (map.CalculatePath(character, place).Status() == NavPathStatus::PathComplete) break;
    }
    // When no try finds a complete path, this is the place of the last and shortest one.
    return place;
}

}  // namespace game
