#pragma once

#include "game/characters/actions/ActionEnums.h"
#include "game/effects/projectiles/ProjectileBase.h"

namespace game {

/// The base of every projectile kind. It lays a volley out: each copy is turned, spread by its index in a cone or
/// along a line, pushed forward and moved to its spawn position.
class GenericProjectile : public ProjectileBase {
public:
    enum class SpawnDirection { ParentDirection, TowardTarget, Fixed, ParentHitNormal };
    enum class SpawnPositionType { SourceCenter, SourceFront, TargetDistance, SourceBack, TargetPosition };

    static void Describe(engine::Type<GenericProjectile>& type);

    float StartDelayBase() const override { return _startDelayBase; }
    void SetStartDelayBase(float seconds) override { _startDelayBase = seconds; }
    float StartDelayPerIndex() const override { return _startDelayPerIndex; }
    void SetStartDelayPerIndex(float seconds) override { _startDelayPerIndex = seconds; }
    bool IsControlledByParent() const override { return _isControlledByParent; }
    bool CanLayOut(int count) const override;
    SpawnPositionType SpawnPosition() const { return _spawnPosition; }

    /// Bounds the distance of `TargetDistance`.
    engine::Vec2 Range{0, 20};
    float DistanceOffsetBase = 0;
    float DistanceOffsetPerIndex = 0;
    SpawnShape Shape = SpawnShape::Cone;
    SpawnOrder Order = SpawnOrder::Clockwise;
    /// The cone's whole opening.
    float ConeAngle = 0;
    float AngleOffset = 0;
    /// The cone pivots about a point this far ahead.
    float AngleCenterOffset = 0;
    float LineLength = 0;
    /// The index is jittered by up to this much either way.
    float RandomizeIndex = 0;

protected:
    bool OnInitialize() override;

    /// Moves it from the source's centre to the edge of the source's body.
    void AdvanceBySourceRadius();

private:
    void Face();
    void Spread(float index);
    bool SeesSource(GameCharacter& source) const;
    void MoveToSpawnPosition();
    float HalfLength() const;

    float _startDelayBase = 0;
    float _startDelayPerIndex = 0;
    SpawnDirection _spawnDirection = SpawnDirection::ParentDirection;
    SpawnPositionType _spawnPosition = SpawnPositionType::SourceCenter;
    ActionLineOfSightConstraint _spawnObstaclesConstraint = ActionLineOfSightConstraint::None;
    bool _isControlledByParent = false;
};

}  // namespace game
