#pragma once

#include "engine/scene/Layers.h"
#include "game/effects/projectiles/GenericProjectile.h"
#include "toolkit/extensions/AnimationCurvePlus.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// The common shot. It flies along its facing, may home on its target and bounce off walls, and stops at obstacles.
/// Its box is stretched back along its path, so that a fast shot skips nobody between two frames.
class DirectionalProjectile : public GenericProjectile {
public:
    enum class ObstacleCollisionType { None, HighObstacles, LowHighObstacles, All };

    static void Describe(engine::Type<DirectionalProjectile>& type);
    void Validate(engine::Reader& reader) const override;

    float EvaluateReachTargetTime(engine::Vec3 sourcePosition, engine::Vec3 targetPosition) const override;

    int MaxBounceCount() const { return _maxBounceCount; }
    void SetMaxBounceCount(int count) { _maxBounceCount = count; }
    const toolkit::AnimationCurvePlus& SpeedOverTime() const { return _speedOverTime; }
    const toolkit::AnimationCurvePlus& AngularSpeedOverTime() const { return _angularSpeedOverTime; }
    float CurrentTime() const { return _currentTime; }
    float MaxDuration() const { return _maxDuration; }
    engine::LayerMask ObstacleCollisionMask() const;

    /// Starts a new straight stretch at that position, `moveDelta` of which is already covered.
    void UpdateInitialPosition(engine::Vec3 position, float moveDelta);

private:
    struct Bounce {
        engine::Vec3 Point;
        engine::Vec3 Direction;
    };

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    bool OnInitialize() override;
    engine::Routine MoveCoroutine() override;

    void Launch();
    void Home(float stepTime);
    void Stretch();
    void SetBoxDepth(float depth);
    void PlanBounces();
    std::optional<Bounce> FindBounce(const Bounce& from) const;
    bool HasBounceAhead() const { return _bounceCount + 1 < static_cast<int>(_bounces.size()); }
    void AdvanceAlongBounces(float distance);

    toolkit::AnimationCurvePlus _speedOverTime = engine::Curve::Constant(1, 0, 5);
    toolkit::AnimationCurvePlus _angularSpeedOverTime = engine::Curve::Constant(0, 0, 5);
    ObstacleCollisionType _obstacleCollision = ObstacleCollisionType::HighObstacles;
    int _maxBounceCount = 0;
    float _boxColliderLength = 1;
    float _maxDuration = engine::Infinity;
    float _maxDistance = 10;

    float _currentTime = 0;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Vec3 _initialPosition;
    engine::Vec3 _previousPosition;
    std::optional<engine::Vec3> _obstacleHitPosition;
    int _bounceCount = 0;
    float _bounceTravelDistance = 0;
    /// The launch, then one entry for each wall.
    std::vector<Bounce> _bounces;
};

}  // namespace game
