#pragma once

#include <memory>

#include "game/characters/actions/AttackType.h"
#include "game/characters/actions/GameCharacterAction.h"
#include "game/characters/animation/ActionAnimation.h"

namespace game {

class GameCharacterStats;
class HitFX;
class ProjectileGroup;
struct HitInfo;

/// A character's weapon attack. Its reach, wind-up and cooldown all come from the stats sheet, and walking ends it.
class AttackAction : public GameCharacterAction {
public:
    static void Describe(engine::Type<AttackAction>& type);

    /// The menu's estimate of the damage a second, from the sheet's values before modifiers.
    float GetDPS(const GameCharacterStats& stats) const;
    float GetAverageFireRateInterval(float animationDuration, float attackDelay) const;

    float DecisionWeight() const override { return 1; }
    float CurrentCastTime() const override { return 0; }
    void DelayCast(float) override {}
    ActionAimMode AimMode() const override { return ActionAimMode::Target; }
    float CastTime() const override { return 0; }
    ActionUsage Usage() const override { return ActionUsage::Damage; }
    float MinRange() const override { return 0; }
    float MaxRange() const override;
    float AngularRange() const override;
    ActionMovementConstraint MovementConstraint() const override { return ActionMovementConstraint::Position; }
    ActionLineOfSightConstraint LineOfSightConstraint() const override {
        return ActionLineOfSightConstraint::HighObstacles;
    }
    float RecoveringDuration() const override { return 0; }
    float SPCost() const override { return 0; }
    /// An attack that was ended during its wind-up costs no cooldown.
    float CooldownDuration() const override;
    bool AimAlwaysSeeTarget() const override { return true; }
    bool AimPredictPosition() const override { return false; }
    bool AimAvoidObstacles() const override { return false; }
    engine::Vec2 AimRandomRadius() const override { return {}; }
    float StopTargetAimingDuration() const override { return 0; }
    ActionSelfInterruptionMode SelfInterruptionMode() const override { return ActionSelfInterruptionMode::OnMove; }
    bool CanTarget(const GameCharacter&) const override { return true; }
    float EvaluateReachTargetTime(bool skipProjectileMoveDuration) const override;

    void Validate(engine::Reader& reader) const override;

    AttackType Type = AttackType::Undefined;
    /// The volley that each shot fires.
    std::shared_ptr<game::ProjectileGroup> ProjectileGroup;
    ActionAnimation Animation = ActionAnimation::Light;
    /// Shots lead a moving target.
    bool PredictAim = false;
    int SpawnCount = 1;
    /// Divided by the attacks a second, this is the pause between two shots of one execution.
    float SpawnDelay = 0;
    /// Shown on the attacker once, after the wind-up.
    engine::Ref<HitFX> AttackFX;

private:
    /// What the run bonuses and the menu's figures count on in a weapon of the player's.
    void ValidateWeapon(engine::Reader& reader) const;

    void OnCreate() override;
    void OnActionStepChanged(ActionStep previousStep) override;

    engine::Routine Fire();
    void Shoot(const HitInfo& hitInfo);

    engine::RoutineHandle _executing;
    bool _firstShot = false;
};

}  // namespace game
