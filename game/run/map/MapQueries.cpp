/*
 * Builds the room's navigation data and answers position and path queries against it.
 * `BuildNavigation` collects the sources, then makes for each agent type a pair of filters and one
 * mesh that holds both the ground and the flight surface; the area mask of a filter decides which
 * of the two a query sees. Flying queries are lifted to the flight altitude first, and sampled
 * positions come back at height 0. `NavMeshOverride` reuses the sources collected last, so it must
 * come after a build.
 */
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "game/characters/GameCharacter.h"
#include "game/run/Layer.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapInfo.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;
using namespace toolkit::Vector3Utils;

namespace {

constexpr float VoxelSize = 0.05f;
constexpr float FlightMeshScale = 0.2f;
constexpr float CharacterSampleDistance = 20;
/// How far inside the room a point from outside is put.
constexpr float EdgeInset = 0.001f;
/// Slow ground costs the inverse of this, until a character's amphibian intensity is added to it.
constexpr float SlowGroundSpeed = 0.6f;

constexpr float DepenetrationSqrTolerance = 0.01f;
constexpr float DepenetrationSmoothTime = 0.1f;

constexpr int LandingSteps = 5;
constexpr float LandingDistanceTolerance = 0.2f;
constexpr float LandingMinAlignment = 0.96f;

/// -1 for a number that is no size.
int AgentTypeOf(GameCharacterSize size) {
    switch (size) {
        case GameCharacterSize::Small: return 0;
        case GameCharacterSize::Medium: return 1;
        case GameCharacterSize::Large:
        case GameCharacterSize::Huge: return 2;
    }
    return -1;
}

// With a room from -10 to 10, 12 becomes 9.999, while a value inside or right on the edge stays.
float ClampInside(float value, float min, float max) {
    return value < min ? min + EdgeInset : value > max ? max - EdgeInset : value;
}

Vec3 Lift(bool isFlying) {
    return isFlying ? Up * Map::FlightAltitude : Vec3();
}

}  // namespace

void Map::CollectSources(MapInfo& info) {
    _navMeshBuildSources.clear();
    const LayerMask layers = Layer::MaskNavMeshBuilding(), obstacles = Layer::MaskObstacles();
    // The layers are collected in two goes: what is no obstacle becomes ground, and obstacles
    // become not walkable.
    NavSource::Collect(info.GetNode(), layers & ~obstacles, NavSettings::Area("Ground"),
                       info.NavMeshIgnoredTransforms(), _navMeshBuildSources);
    NavSource::Collect(info.GetNode(), layers & obstacles, NavSettings::NotWalkable, info.NavMeshIgnoredTransforms(),
                       _navMeshBuildSources);

    const auto addMesh = [this](const MeshFilter* filter, std::string_view area, Vec3 offset) {
        if (!filter || !filter->SharedMesh()) return;
        // The offset stands on the left, so it moves the mesh in world space, after the node's own
        // scale and rotation.
        const Mat4 world = Compose(offset, Quat(), Vec3(1)) * filter->GetNode().WorldMatrix();
        _navMeshBuildSources.push_back(NavSource::FromMesh(*filter->SharedMesh(), world, NavSettings::Area(area)));
    };
    for (const MeshFilter* filter : info.SlowGroundSources()) addMesh(filter, "GroundSlow", {});

    Node& flightSurface = _flightNavMeshFilter->GetNode();
    // Must be set before `addMesh` reads the world matrix; a room 20 wide gives a scale of 20 *
    // 0.2 = 4.
    flightSurface.SetLocalScale(Vec3(info.Width(), 0, info.Height()) * FlightMeshScale);
    flightSurface.SetPosition(info.Center());
    addMesh(_flightNavMeshFilter, "Flight", Lift(true));
}

/// Half a unit wider than the room on every side, and from below the ground to above the flight surface.
Bounds Map::BuildBox() const {
    // A room of 20 by 10 centred at height 0 gives a box of 21 by 11 that reaches from -0.5 to
    // 1.5.
    const Bounds room = PlondraBounds();
    return Bounds::FromCenter(room.Center() + Up * 0.5f, {room.Size().x + 1, 2, room.Size().z + 1});
}

void Map::BuildNavigation(MapInfo& info) {
    CollectSources(info);
    const int slow = NavSettings::Area("GroundSlow");
    for (int type = 0; type < NavSettings::AgentCount; ++type) {
        NavFilter filter;
        filter.AgentType = type;
        // Starts each room at the configured cost, since `CalculatePath` changes it for walkers.
        filter.SetAreaCost(slow, NavSettings::AreaCost(slow));
        // Both start as copies of one filter and differ only in the areas they may use.
        auto& [ground, flight] = _navMeshQueryFilters[type] = {filter, filter};
        ground.AreaMask = 1u << NavSettings::Area("Ground") | 1u << slow;
        flight.AreaMask = 1u << NavSettings::Area("Flight");

        NavAgent agent = NavSettings::Agent(type);
        agent.VoxelSize = VoxelSize;
        // A room that was destroyed by someone else has left its data in use.
        Navigation::Remove(_navMeshDataInstances[type]);
        _navMeshDataInstances[type] =
            Navigation::Add(std::make_shared<NavData>(agent, _navMeshBuildSources, BuildBox()));
    }
}

Map::NavMeshUpdaterInternal Map::NavMeshOverride(const Bounds& box, GameCharacterSize size) {
    const NavAgent agent = NavSettings::Agent(AgentTypeOf(size));
    return NavMeshUpdaterInternal(Navigation::Add(std::make_shared<NavData>(agent, _navMeshBuildSources, box)));
}

Map::NavMeshUpdaterInternal Map::NavMeshOverride(const Bounds& box, GameCharacter& character) {
    return NavMeshOverride(box, character.Stats().AgentRadiusType());
}

NavFilter Map::GetQueryFilter(GameCharacterSize size, bool flight) const {
    const int type = AgentTypeOf(size);
    // A number that is no size has no entry, so it gets a default filter.
    if (type < 0) return {};
    return flight ? _navMeshQueryFilters[type].Flight : _navMeshQueryFilters[type].Ground;
}

bool Map::SamplePosition(Vec3 point, NavHit& hit, GameCharacterSize size, bool isFlying, float maxDistance) const {
    const Bounds room = PlondraBounds();
    point.x = ClampInside(point.x, room.Min.x, room.Max.x);
    point.z = ClampInside(point.z, room.Min.z, room.Max.z);
    const bool found =
        Navigation::SamplePosition(point + Lift(isFlying), hit, maxDistance, GetQueryFilter(size, isFlying));
    // Puts a hit on the flight surface back on the ground plane.
    hit.Position.y = 0;
    return found;
}

bool Map::SamplePosition(Vec3 point, NavHit& hit, GameCharacter& character) const {
    const GameCharacterStats& stats = character.Stats();
    return SamplePosition(point, hit, stats.AgentRadiusType(), stats.IsFlying(), CharacterSampleDistance);
}

Vec3 Map::SamplePosition(Vec3 point, GameCharacterSize size, bool isFlying, float maxDistance) const {
    // With no room there is nothing to sample, and the point comes back as it was.
    if (!_currentInfo) return point;
    NavHit hit;
    SamplePosition(point, hit, size, isFlying, maxDistance);
    return hit.Position;
}

Vec3 Map::SamplePosition(Vec3 point, GameCharacter& character) const {
    const GameCharacterStats& stats = character.Stats();
    return SamplePosition(point, stats.AgentRadiusType(), stats.IsFlying(), CharacterSampleDistance);
}

// Looks for a landing place from the target back towards the character. A target with no collider
// of the masked layers around it is taken as it is. Otherwise up to six points are tried, each a
// fifth of the way nearer: with the target 10 away they lie 10, 8, 6, 4, 2 and 0 from the
// character. The first sample that is in reach and in nearly the direction of the target wins; if
// none does, the answer is the character's own position.
Vec3 Map::SampleLandingPosition(Vec3 target, GameCharacter& character, float maxDistance) const {
    const GameCharacterStats& stats = character.Stats();
    if (Physics::OverlapSphere(target, stats.AgentRadius(), Layer::MaskObstaclePhysicPitLow(), OverlapColliderBuffer) ==
        0) {
        return target;
    }
    const Vec3 center = character.PositionCenter();
    const Vec3 direction = Normalized(target - center);
    const Vec3 step = (center - target) / static_cast<float>(LandingSteps);
    Vec3 point = target;
    for (int attempt = 0; attempt <= LandingSteps; ++attempt, point += step) {
        const Vec3 sample = SamplePosition(point, stats.AgentRadiusType(), false, maxDistance);
        const float distance = DistanceXZ(center, sample);
        const bool isInReach = distance < maxDistance + LandingDistanceTolerance;
        // Dividing by the distance makes this the cosine of an angle, so 0.96 allows about 16
        // degrees to either side.
        if (isInReach && DotXZ(direction, (sample - center) / distance) > LandingMinAlignment) return sample;
    }
    return center;
}

bool Map::CalculatePath(Vec3 source, Vec3 target, NavPath& path, GameCharacterSize size, bool isFlying) const {
    return Navigation::CalculatePath(source + Lift(isFlying), target + Lift(isFlying), GetQueryFilter(size, isFlying),
                                     path);
}

bool Map::CalculatePath(GameCharacter& character, Vec3 target, NavPath& path) {
    const GameCharacterStats& stats = character.Stats();
    if (!stats.IsFlying()) {
        // The cost stays in the filter, so a query without a character pays what the last walker of its size did.
        NavFilter& filter = _navMeshQueryFilters.at(AgentTypeOf(stats.AgentRadiusType())).Ground;
        // An intensity of 0 gives a cost of 1 / 0.6, about 1.67; one of 0.4 gives 1.
        filter.SetAreaCost(NavSettings::Area("GroundSlow"), 1 / (character.AmphibianIntensity + SlowGroundSpeed));
    }
    return CalculatePath(character.PositionCenter(), target, path, stats.AgentRadiusType(), stats.IsFlying());
}

// The returned path is a member that the next call overwrites, so a caller that keeps it needs its
// own copy.
const NavPath& Map::CalculatePath(GameCharacter& character, Vec3 target) {
    CalculatePath(character, target, _navMeshPath);
    return _navMeshPath;
}

void Map::DepenetrateCharacter(GameCharacter* character) {
    if (!character) return;
    const Vec3 target = SamplePosition(character->PositionCenter(), *character);
    // The tolerance is squared: closer than 0.1 units, there is nothing to correct.
    if (SqrDistanceXZ(character->PositionCenter(), target) < DepenetrationSqrTolerance) return;
    StartRoutine(Depenetrate(character, target));
}

Routine Map::Depenetrate(Ref<GameCharacter> character, Vec3 target) {
    Vec3 current = character->PositionCenter(), velocity;
    // Tested again after each wait, since the character can be gone by then.
    while (character) {
        if (SqrDistanceXZ(character->PositionCenter(), target) < DepenetrationSqrTolerance) {
            character->SetPositionCenter(target);
            co_return;
        }
        // Smooths from its own `current`, not from the character's position, so the routine
        // overrides other movement while it runs.
        current = SmoothDamp(current, target, velocity, DepenetrationSmoothTime, Infinity, Time::Delta());
        character->SetPositionCenter(current);
        co_await NextFrame();
    }
}

}  // namespace game
