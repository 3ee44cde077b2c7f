#pragma once

#include "engine/scene/Component.h"

namespace game {

class GameCharacter;
class GroupHit;
class ProjectileBase;

/// Gives the projectile on its node a target some time after it starts: the best enemy within a distance and an angle.
/// It picks again when that target can no longer be hit.
class ProjectileTargetDetector : public engine::Component {
public:
    static void Describe(engine::Type<ProjectileTargetDetector>& type);

    void SetTarget(GameCharacter* character);
    /// Null when there is none, or the projectile has no source.
    GameCharacter* GetClosestEnemy() const;
    bool CanTarget(GameCharacter& character) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    void OnTargetChanged();

    float _delay = 1;
    float _maxDistance = 4;
    /// To either side of the facing.
    float _maxAngle = 360;
    /// From 0 to 1: how much nearer an enemy straight ahead counts.
    float _prioritizeDirection = 0;
    bool _fadeOutIfNoTargetFound = false;
    bool _fadeOutIfTargetCantBeHit = false;
    bool _fadeOutIfNoNewTargetFound = false;
    /// Prefers enemies that fewer projectiles of a volley with shared hit counts have picked.
    bool _spreadTargets = false;
    bool _hitOnlyTarget = false;

    float _searchTime = engine::Infinity;
    engine::Ref<GameCharacter> _target;
    engine::Ref<ProjectileBase> _projectile;
    std::shared_ptr<GroupHit> _sharedGroupHit;
};

}  // namespace game
