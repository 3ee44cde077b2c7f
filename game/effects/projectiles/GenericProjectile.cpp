/*
 * Gives each copy of a volley its starting place and facing. The order matters: the copy is faced
 * first, then spread by its index, then pushed forward, because each step works along the facing
 * that the one before it left. OnInitialize returns false when an obstacle hides the source, and
 * derived kinds then stop before their own placement.
 */
#include "game/effects/projectiles/GenericProjectile.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/stats/GameCharacterStats.h"
#include "game/run/Layer.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;

namespace {
constexpr float SmallestTurn = 0.001f;
}

void GenericProjectile::Describe(Type<GenericProjectile>& type) {
    using Self = GenericProjectile;
    type.Base<ProjectileBase>();
    type.Field("_startDelayBase", &Self::_startDelayBase);
    type.Field("_startDelayPerIndex", &Self::_startDelayPerIndex);
    type.Field("_spawnDirection", &Self::_spawnDirection);
    type.Field("_spawnPosition", &Self::_spawnPosition);
    type.Field("Range", &Self::Range);
    type.Field("_spawnObstaclesConstraint", &Self::_spawnObstaclesConstraint);
    type.Field("DistanceOffsetBase", &Self::DistanceOffsetBase);
    type.Field("DistanceOffsetPerIndex", &Self::DistanceOffsetPerIndex);
    type.Field("Shape", &Self::Shape);
    type.Field("Order", &Self::Order);
    type.Field("ConeAngle", &Self::ConeAngle);
    type.Field("AngleOffset", &Self::AngleOffset);
    type.Field("AngleCenterOffset", &Self::AngleCenterOffset);
    type.Field("LineLength", &Self::LineLength);
    type.Field("RandomizeIndex", &Self::RandomizeIndex).AtLeast(0);
    type.Field("_isControlledByParent", &Self::_isControlledByParent);
}

bool GenericProjectile::CanLayOut(int count) const {
    return count != 1 || (Shape == SpawnShape::Cone && RandomizeIndex == 0);
}

bool GenericProjectile::OnInitialize() {
    GetNode().SetLocalPosition(ParentPosition());
    Face();
    // The jitter shifts the place in the spread and the forward offset together: index 2 with
    // RandomizeIndex 0.5 falls between 1.5 and 2.5.
    const float index = Index + Random().Range(-RandomizeIndex, RandomizeIndex);
    // A single copy has no gaps, and Spread would divide by 0.
    if (Count > 1) Spread(index);
    Advance(DistanceOffsetBase + index * DistanceOffsetPerIndex);
    if (_spawnObstaclesConstraint != ActionLineOfSightConstraint::None && Source()) return SeesSource(*Source());
    MoveToSpawnPosition();
    return true;
}

void GenericProjectile::Face() {
    Node& node = GetNode();
    // Also the facing of a shot whose target stands on the spawn point: a pooled copy has none worth keeping.
    node.SetForward(ParentDirection());
    switch (_spawnDirection) {
        case SpawnDirection::ParentDirection: break;
        case SpawnDirection::TowardTarget: node.SetForward(AimPosition() - node.Position()); break;
        case SpawnDirection::Fixed: node.SetLocalRotation({}); break;
        case SpawnDirection::ParentHitNormal:
            // Without a parent projectile the parent's direction stays, and a parent that has
            // recorded no obstacle normal sends the copy backwards.
            if (ParentProjectile)
                node.SetForward(ParentProjectile->LatestObstacleHitNormal.value_or(-ParentDirection()));
            break;
    }
}

void GenericProjectile::Spread(float index) {
    Node& node = GetNode();
    const float gaps = static_cast<float>(Count - 1);
    if (Shape == SpawnShape::Line) {
        const Vec3 side = Source() ? node.Right() : Right;
        // Centres the line on the spawn point: with LineLength 4 and five copies the offsets are
        // -2, -1, 0, 1 and 2.
        node.SetLocalPosition(node.LocalPosition() + side * (LineLength * (index / gaps - 0.5f)));
        return;
    }
    // Dividing by the gaps puts the outer copies on the cone's edges: ConeAngle 60 with three
    // copies gives -30, 0 and 30. At 360 the first and last would share one direction.
    const float angle = AngleOffset - ConeAngle / 2 + index * ConeAngle / gaps;
    if (!(std::abs(angle) > SmallestTurn)) return;
    // Stepping ahead, turning and stepping back along the new facing swings the copy around the
    // pivot. From the origin facing z, with an offset of 3 and a clockwise turn of 90, it ends at
    // (-3, 0, 3), facing the pivot.
    Advance(AngleCenterOffset);
    node.SetLocalRotation(node.LocalRotation() * AngleAxis(Order == SpawnOrder::Clockwise ? angle : -angle, Up));
    Advance(-AngleCenterOffset);
}

bool GenericProjectile::SeesSource(GameCharacter& source) const {
    const Vec3 origin = GetNode().Position();
    const Vec3 toSource = source.PositionCenter() - origin;
    const LayerMask mask = _spawnObstaclesConstraint == ActionLineOfSightConstraint::HighObstacles
                               ? Layer::MaskObstaclePhysicHigh()
                               : Layer::MaskObstaclePhysicLowHigh();
    return !Physics::Raycast(origin, toSource, Length(toSource), mask);
}

void GenericProjectile::MoveToSpawnPosition() {
    switch (_spawnPosition) {
        case SpawnPositionType::SourceCenter: break;
        case SpawnPositionType::SourceFront: Advance(HalfLength()); break;
        case SpawnPositionType::SourceBack: Advance(-HalfLength()); break;
        case SpawnPositionType::TargetDistance:
            // Measured from the parent, not from the copy, so earlier forward offsets come on top.
            // With a Range of 0 to 20, an aim point 25 away gives 20.
            Advance(Clamp(toolkit::Vector3Utils::DistanceXZ(ParentPosition(), AimPosition()), Range.x, Range.y));
            break;
        case SpawnPositionType::TargetPosition:
            GetNode().SetLocalPosition(AimPosition());
            Advance(HalfLength());
            break;
    }
}

float GenericProjectile::HalfLength() const {
    // A box 3 deep gives 1.5, a capsule its radius, and another shape or none gives 0, which
    // leaves the copy where it is.
    Collider* shape = GetComponent<Collider>();
    if (const auto* box = As<BoxCollider>(shape)) return box->Size().z / 2;
    if (const auto* capsule = As<CapsuleCollider>(shape)) return capsule->Radius();
    return 0;
}

void GenericProjectile::AdvanceBySourceRadius() {
    if (Source()) Advance(Source()->Stats().Radius);
}

}  // namespace game
