#pragma once

#include <array>

#include "game/characters/actions/GameCharacterAction.h"
#include "game/effects/tags/MatchingEffectTags.h"
#include "game/ui/cursors/AbilityCursor.h"
#include "toolkit/extensions/MinMaxFloat.h"

namespace game {

struct StatsModifiers;

/// What all abilities share: the designer's aim and range, a cast that takes time, a cooldown drawn from a range, and
/// the cursors on the ground that show the aim and warn of the strike.
class AbilityActionBase : public GameCharacterAction {
public:
    static void Describe(engine::Type<AbilityActionBase>& type);

    /// Also makes the cursors.
    void SetSource(GameCharacter& source) override;
    /// Has no effect in the last second of a cast.
    void DelayCast(float duration) override;
    bool CanTarget(const GameCharacter& character) const override;
    bool Aim(engine::Vec3 targetPosition, bool cancelling) override;
    engine::Vec3 EvaluateTargetPosition(engine::Vec3 point) const override;

    float DecisionWeight() const override { return _decisionWeight; }
    float CurrentCastTime() const override { return _currentCastTime; }
    ActionAimMode AimMode() const override { return _aimMode; }
    float CastTime() const override { return _castTime; }
    ActionUsage Usage() const override { return _usage; }
    float MinRange() const override { return static_cast<float>(_range[0]); }
    float MaxRange() const override { return static_cast<float>(_range[1]); }
    float AngularRange() const override { return 30; }
    ActionMovementConstraint MovementConstraint() const override { return ActionMovementConstraint::All; }
    ActionLineOfSightConstraint LineOfSightConstraint() const override { return _lineOfSightConstraint; }
    float RecoveringDuration() const override { return 1; }
    float SPCost() const override { return _spCost; }
    /// Drawn anew at every read.
    float CooldownDuration() const override;
    bool SetCooldownAtStart() const override { return _setCooldownAtStart; }
    bool AimAlwaysSeeTarget() const override { return _aimAlwaysSeeTarget; }
    bool AimPredictPosition() const override { return _aimPredictPosition; }
    bool AimAvoidObstacles() const override { return _aimAvoidObstacles; }
    engine::Vec2 AimRandomRadius() const override { return _aimRandomRadius; }
    float StopTargetAimingDuration() const override { return _stopTargetAimingDuration; }

    /// On the source for exactly as long as the ability executes. May be null.
    virtual const game::StatsModifiers* StatsModifiers() const { return nullptr; }

    void Validate(engine::Reader& reader) const override;

protected:
    void OnEnable() override { SetStep(ActionStep::None); }
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdatePreExecutingStep() override;
    void OnActionStepChanged(ActionStep previousStep) override;
    /// Removes what shows that the ability is being aimed.
    virtual void HideAim();

private:
    AbilityCursor& MakeCursor(bool isDanger);
    AbilityCursor& MakeCursorShape(bool isDanger);
    AbilityCursorDisplayState AimState(bool canExecute) const;

    float _castTime = -1;
    float _spCost = 0;
    toolkit::MinMaxFloat _cooldownDurationMinMax;
    bool _setCooldownAtStart = false;
    float _decisionWeight = 1;
    ActionUsage _usage = ActionUsage::Damage;
    ActionLineOfSightConstraint _lineOfSightConstraint = ActionLineOfSightConstraint::LowHighObstacles;
    std::array<int, 2> _range{0, 20};
    MatchingEffectTags _requiredTagsOnTarget;
    MatchingEffectTags _forbiddenTagsOnTarget;

    ActionAimMode _aimMode = ActionAimMode::Direction;
    float _stopTargetAimingDuration = engine::Infinity;
    bool _aimAlwaysSeeTarget = false;
    bool _aimPredictPosition = false;
    bool _aimAvoidObstacles = false;
    engine::Vec2 _aimRandomRadius;

    AbilityCursorShapeType _cursorShapeType = AbilityCursorShapeType::None;
    bool _usesHighlight = true;
    AbilityCursor::HighlightingModeType _highlightingMode = AbilityCursor::HighlightingModeType::Uniform;
    engine::Ref<CharacterAreaHit> _characterAreaHitHighlighter;
    bool _highlightFlying = true;
    float _angle = 0;
    float _radius = 0;
    float _width = 0;
    float _length = 0;
    AbilityCursorDangerDisplay _dangerDisplay = AbilityCursorDangerDisplay::None;

    float _currentCastTime = 0;
    engine::Ref<AbilityCursor> _aimCursor;
    engine::Ref<AbilityCursor> _dangerCursor;
};

}  // namespace game
