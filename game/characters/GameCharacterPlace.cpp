/*
 * Places a character among others: which layer it collides on, where it faces, how far away things
 * are and whether it stands inside the map's bounds. The node's layer is the only record of the
 * collision mode here, written and read back through one table. Distances run between centres on
 * the XZ plane and shrink to the gap between bodies unless radii are ignored.
 */
#include "game/characters/GameCharacter.h"
#include "game/run/Layer.h"
#include "game/run/map/Map.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;
using namespace toolkit::Vector3Utils;

namespace {

constexpr float BoundsMargin = 0.1f;
constexpr float MinSqrDirection = 0.00001f;

// Holds functions rather than layer numbers, so a layer is looked up when the table is used. The
// layers must differ, since Collision answers with the first row that matches.
constexpr std::pair<GameCharacterCollision, int (*)()> CollisionLayers[] = {
    {GameCharacterCollision::Default, Layer::CharacterPhysicDefault},
    {GameCharacterCollision::PassCharacter, Layer::CharacterPhysicPassCharacter},
    {GameCharacterCollision::PassPitObstacle, Layer::CharacterPhysicPassPitObstacle},
    {GameCharacterCollision::PassCharacterPitObstacle, Layer::CharacterPhysicPassCharacterPitObstacle},
    {GameCharacterCollision::PassLowObstacle, Layer::CharacterPhysicPassLowObstacle},
    {GameCharacterCollision::PassAll, Layer::CharacterPhysicPassAll},
};

}  // namespace

GameCharacterCollision GameCharacter::Collision() const {
    for (const auto& [collision, layer] : CollisionLayers) {
        if (layer() == GetNode().Layer()) return collision;
    }
    return {};
}

/// The mixtures that have no layer of their own pass everything.
void GameCharacter::SetCollision(GameCharacterCollision collision) {
    int wanted = Layer::CharacterPhysicPassAll();
    for (const auto& [named, layer] : CollisionLayers) {
        if (named == collision) wanted = layer();
    }
    if (GetNode().Layer() != wanted) GetNode().SetLayer(wanted);
}

void GameCharacter::SetDirection(Vec3 direction) {
    // Squared lengths are compared: (0.003, 0, 0) gives 0.000009 and keeps the old heading, while
    // (0.004, 0, 0) gives 0.000016 and turns the character.
    if (SqrLength(direction) < MinSqrDirection) return;
    _rotation = LookRotation({direction.x, 0, direction.z}, Up, _rotation);
}

Vec3 GameCharacter::TargetPosition() const {
    return _target ? _target->LocalPosition() : PositionCenter();
}

bool GameCharacter::IsWithinPlondraBounds() const {
    if (IsPlayer(this) || !Map::HasInstance()) return true;
    const Bounds room = Map::Instance().PlondraBounds();
    const Vec3 position = PositionCenter();
    // Height is ignored. With Max.x at 10, an x of 10.05 still counts as inside and 10.2 does not.
    return position.x >= room.Min.x - BoundsMargin && position.x <= room.Max.x + BoundsMargin &&
           position.z >= room.Min.z - BoundsMargin && position.z <= room.Max.z + BoundsMargin;
}

float GameCharacter::AngleTo(Vec3 position) const {
    return Angle(Direction(), Normalized(position - PositionCenter()));
}

// Radii of 0.5 and 0.4 with centres 2 apart give 1.1; overlapping bodies give 0, not a negative
// gap.
float GameCharacter::DistanceTo(const GameCharacter& otherCharacter, bool ignoreRadius) const {
    const float distance = DistanceXZ(PositionCenter(), otherCharacter.PositionCenter());
    return ignoreRadius ? distance : std::max(distance - Stats().Radius - otherCharacter.Stats().Radius, 0.f);
}

float GameCharacter::DistanceTo(const Node& position, bool ignoreRadius) const {
    return DistanceTo(position.Position(), ignoreRadius);
}

float GameCharacter::DistanceTo(Vec3 position, bool ignoreRadius) const {
    const float distance = DistanceXZ(PositionCenter(), position);
    return ignoreRadius ? distance : std::max(distance - Stats().Radius, 0.f);
}

float GameCharacter::SqrDistanceTo(const GameCharacter& otherCharacter) const {
    return SqrDistanceTo(otherCharacter.PositionCenter());
}

// No radius is taken off, so compare the result with a squared centre distance, not with a squared
// gap.
float GameCharacter::SqrDistanceTo(Vec3 position) const {
    return SqrDistanceXZ(PositionCenter(), position);
}

}  // namespace game
