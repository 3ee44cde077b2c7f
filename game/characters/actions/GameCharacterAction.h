#pragma once

#include "game/characters/actions/ActionEnums.h"
#include "game/characters/actions/GameCharacterActionSlot.h"
#include "game/characters/actions/IGameCharacterTargetProvider.h"

namespace game {

class CharacterAnimation;
class GameCharacterFX;

/// An executable action: its steps, its aim, the tests that must pass before it executes, and its cooldown.
///
/// The steps advance after each frame. A subclass runs the executing step itself and ends it by going to `Recovering`.
/// Step changes nest: a listener may start the action again from inside the notification.
class GameCharacterAction : public GameCharacterActionSlot, public IGameCharacterTargetProvider {
public:
    static void Describe(engine::Type<GameCharacterAction>& type) { type.Base<GameCharacterActionSlot>(); }

    GameCharacterAction& Current() override { return *this; }
    float CooldownTimeLeft() const override;
    void SetSource(GameCharacter& source) override;
    bool ContainsSubAction(const GameCharacterAction& action) const override { return &action == this; }
    void DecreaseCooldown(float duration) override { _latestExecutionEndTime -= duration; }
    GameCharacterAction& Execute(GameCharacter& target) override;
    GameCharacterAction& Execute(engine::Vec3 position) override;

    /// These three are null until `SetSource`.
    GameCharacter* Source() const override { return _source; }
    CharacterAnimation* SourceAnimation() const { return _sourceAnimation; }
    GameCharacterFX* SourceFX() const { return _sourceFX; }

    /// Null for an aim at a point, and once the aim has frozen.
    GameCharacter* TargetCharacter() const { return _targetCharacter; }
    void SetTargetCharacter(GameCharacter* target);
    /// Follows the target character while there is one.
    engine::Vec3 TargetPosition() const override;
    void SetTargetPosition(engine::Vec3 position) { _targetPosition = position; }

    virtual ActionAimMode AimMode() const = 0;
    /// 0 or less means no cast.
    virtual float CastTime() const = 0;
    virtual bool RequireCast() const { return CastTime() > 0; }
    virtual ActionUsage Usage() const = 0;
    virtual float MinRange() const = 0;
    virtual float MaxRange() const = 0;
    /// How many degrees the source may face away from its aim and still execute.
    virtual float AngularRange() const = 0;
    virtual ActionMovementConstraint MovementConstraint() const = 0;
    virtual ActionLineOfSightConstraint LineOfSightConstraint() const = 0;
    virtual float RecoveringDuration() const = 0;
    /// Paid on entering `Executing`.
    virtual float SPCost() const = 0;
    /// Before cooldown reduction.
    virtual float CooldownDuration() const = 0;
    virtual bool SetCooldownAtStart() const { return false; }
    /// Keeps aiming at a character that the source cannot see.
    virtual bool AimAlwaysSeeTarget() const = 0;
    virtual bool AimPredictPosition() const = 0;
    virtual bool AimAvoidObstacles() const = 0;
    /// The inner and outer radius of the ring around the target from which the frozen aim is drawn.
    virtual engine::Vec2 AimRandomRadius() const = 0;
    /// The aim freezes this many seconds before the cast ends.
    virtual float StopTargetAimingDuration() const = 0;
    virtual ActionSelfInterruptionMode SelfInterruptionMode() const = 0;
    /// Joins the character's effect tags while the action executes.
    virtual std::uint32_t ExecutionEffectTagsMask() const { return 0; }
    virtual bool CanTarget(const GameCharacter& character) const = 0;

    /// Aims at a point within range, and answers whether the action could execute there.
    virtual bool Aim(engine::Vec3 targetPosition, bool cancelling);
    /// Seconds until the action's effect would reach the target.
    virtual float EvaluateReachTargetTime(bool skipProjectileMoveDuration) const = 0;
    virtual engine::Vec3 EvaluateTargetPosition(engine::Vec3 targetPosition) const { return targetPosition; }

    /// The ranges from the source's centre.
    float ActualMinRange() const;
    float ActualMaxRange() const;
    bool ConstraintPosition() const;
    bool ConstraintRotation() const;
    bool HasAnyUsages(ActionUsage usage) const { return (Usage() & usage) != ActionUsage(); }
    bool HasAllUsages(ActionUsage usage) const { return (Usage() & usage) == usage; }
    bool IsLineOfSightBlockedByObstacle() const;
    /// Where the target character will be when the action reaches it.
    engine::Vec3 GetPredictedPosition() const;

    ActionStep Step() const { return _step; }
    void SetStep(ActionStep step);
    /// Ends the action from outside: an executing one recovers, an earlier one is dropped.
    void OnEnd();

protected:
    /// Makes the action ready again.
    void OnDisable() override;
    /// Runs the update of the current step.
    void OnAfterFrame() override;

    virtual void UpdateAimingStep() {}
    virtual void UpdatePreExecutingStep();
    virtual void UpdateExecutingStep() {}
    virtual void UpdateRecoveringStep();
    virtual void OnActionStepChanged(ActionStep previousStep);

private:
    void StartCooldown();
    /// Answers whether the action may execute now; if not, walks or turns the source toward its aim.
    bool Approach();
    void BeginExecuting();
    /// Fixes the aim at a point and lets the target character go.
    void FreezeAim();
    engine::Vec3 AtFullRange(engine::Vec3 toward) const;
    engine::Vec3 DrawPositionAround(engine::Vec3 center) const;

    ActionStep _step = ActionStep::None;
    mutable engine::Vec3 _targetPosition;
    float _stateUpdateTimeLeft = 0;
    float _latestExecutionEndTime = -engine::Infinity;
    engine::Ref<GameCharacter> _source;
    engine::Ref<CharacterAnimation> _sourceAnimation;
    engine::Ref<GameCharacterFX> _sourceFX;
    engine::Ref<GameCharacter> _targetCharacter;
};

}  // namespace game
