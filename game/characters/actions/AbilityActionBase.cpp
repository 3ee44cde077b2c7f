/*
 * Runs the parts of an ability that its kinds have in common: building up a cast, placing the aim,
 * drawing a cooldown and driving two ground cursors. SetSource makes the cursors from the shape
 * fields, so nothing can be shown before a source is set. After each frame the cast time moves
 * first and the base step machine runs second, which lets the base see the new value when it
 * decides whether to execute. Step changes then reset the cast and show or hide the cursors. The
 * aim cursor belongs to the player alone, while the danger cursor serves whichever source has a
 * danger display.
 */
#include "game/characters/actions/AbilityActionBase.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/run/map/Map.h"
#include "game/ui/GameUI.h"
#include "game/ui/cursors/ArrowCursor.h"
#include "game/ui/cursors/CircleCursor.h"
#include "game/ui/cursors/ConeCursor.h"
#include "game/ui/cursors/RectangleCursor.h"
#include "game/ui/cursors/RingCursor.h"

namespace game {

using namespace engine;

namespace {

// Upper limit for a drawn cooldown; a draw of 250000 becomes 100000.
constexpr float MaxCooldown = 100000;
/// A cast with less than this left cannot be pushed back.
constexpr float MinDelayableCast = 1;
/// An aim nearer to the source than this names no direction.
constexpr float SqrMinAimDistance = 0.001f;

}  // namespace

// Limits on a single field stand here, while rules that tie several fields together are in
// Validate.
void AbilityActionBase::Describe(Type<AbilityActionBase>& type) {
    using Self = AbilityActionBase;
    type.Base<GameCharacterAction>();
    type.Field("_castTime", &Self::_castTime);
    type.Field("_spCost", &Self::_spCost).AtLeast(0);
    type.Field("_cooldownDurationMinMax", &Self::_cooldownDurationMinMax);
    type.Field("_setCooldownAtStart", &Self::_setCooldownAtStart);
    type.Field("_decisionWeight", &Self::_decisionWeight).AtLeast(0);
    type.Field("_usage", &Self::_usage);
    type.Field("_lineOfSightConstraint", &Self::_lineOfSightConstraint);
    type.Field("_range", &Self::_range);
    type.Field("_requiredTagsOnTarget", &Self::_requiredTagsOnTarget);
    type.Field("_forbiddenTagsOnTarget", &Self::_forbiddenTagsOnTarget);
    type.Field("_aimMode", &Self::_aimMode);
    type.Field("_stopTargetAimingDuration", &Self::_stopTargetAimingDuration);
    type.Field("_aimAlwaysSeeTarget", &Self::_aimAlwaysSeeTarget);
    type.Field("_aimPredictPosition", &Self::_aimPredictPosition);
    type.Field("_aimAvoidObstacles", &Self::_aimAvoidObstacles);
    type.Field("_aimRandomRadius", &Self::_aimRandomRadius);
    type.Field("_cursorShapeType", &Self::_cursorShapeType);
    type.Field("_usesHighlight", &Self::_usesHighlight);
    type.Field("_highlightingMode", &Self::_highlightingMode);
    type.Field("_characterAreaHitHighlighter", &Self::_characterAreaHitHighlighter);
    type.Field("_highlightFlying", &Self::_highlightFlying);
    type.Field("_angle", &Self::_angle).Between(0, 360);
    type.Field("_radius", &Self::_radius).AtLeast(0);
    type.Field("_width", &Self::_width).AtLeast(0);
    type.Field("_length", &Self::_length).AtLeast(0);
    type.Field("_dangerDisplay", &Self::_dangerDisplay);
}

void AbilityActionBase::Validate(Reader& reader) const {
    using enum AbilityCursorShapeType;
    // Reports a size left at zero, but only for the shape that uses it, so unused sizes can stay
    // unset.
    const auto needs = [&](AbilityCursorShapeType shape, float size, const std::string& field) {
        if (_cursorShapeType == shape && size == 0) reader.Error("a " + EnumName(shape) + " cursor needs " + field);
    };
    needs(Circle, _radius, "_radius");
    // A cone takes its radius from the action's range, so the angle is the size it needs from its
    // own fields.
    needs(Cone, _angle, "_angle");
    needs(Rectangle, _length, "_length");
    // Ring and arrow take their reach from the range as well and need only a width. A rectangle
    // needs both this and the length checked above.
    for (const AbilityCursorShapeType shape : {Rectangle, Ring, Arrow}) needs(shape, _width, "_width");

    if (_dangerDisplay != AbilityCursorDangerDisplay::None && _cursorShapeType == None) {
        reader.Error("_dangerDisplay shows nothing without a _cursorShapeType");
    }
    if (_highlightingMode == AbilityCursor::HighlightingModeType::CharacterAreaHitMultiplier &&
        !_characterAreaHitHighlighter) {
        reader.Error("this _highlightingMode needs a _characterAreaHitHighlighter");
    }
    if (_range[0] > _range[1]) reader.Error("_range is [minimum, maximum]");
}

// Because each call can give another value, a caller that needs one fixed duration has to keep the
// result.
float AbilityActionBase::CooldownDuration() const {
    return std::min(_cooldownDurationMinMax.GetRandom(), MaxCooldown);
}

// Both tests must pass: the required tags have to match, and the forbidden ones must not.
bool AbilityActionBase::CanTarget(const GameCharacter& character) const {
    const std::uint32_t mask = character.GetEffectTagMask();
    return _requiredTagsOnTarget.Match(mask, true) && !_forbiddenTagsOnTarget.Match(mask, false);
}

void AbilityActionBase::DelayCast(float duration) {
    // With a cast time of 3, a cast at 1.5 that is delayed by 2 falls to 0, not to -0.5. At 2.5
    // only 0.5 is left, so the delay is ignored.
    if (_castTime - _currentCastTime >= MinDelayableCast) _currentCastTime = std::max(_currentCastTime - duration, 0.f);
}

Vec3 AbilityActionBase::EvaluateTargetPosition(Vec3 point) const {
    // A point outside the bounds is moved to the nearest point on them, so a Position aim stays on
    // the map.
    if (_aimMode == ActionAimMode::Position) {
        const Map& map = Map::Instance();
        return map.IsWithinPlondra(point) ? point : map.PlondraBounds().ClosestPoint(point);
    }
    if (_aimMode != ActionAimMode::Direction) return point;

    const Vec3 center = Source()->PositionCenter();
    // Normalizing a vector of almost no length gives no usable direction, so an aim at the
    // source's own centre falls back on the way it faces.
    const Vec3 direction = SqrLength(point - center) < SqrMinAimDistance ? Source()->Direction() : point - center;
    // The distance of the point does not matter here. With a maximum range of 20 and a source
    // radius of 0.5, a point 3 away and one 50 away in the same direction both end 20.5 from the
    // centre.
    return center + Normalized(direction) * ActualMaxRange();
}

void AbilityActionBase::SetSource(GameCharacter& source) {
    // The first source stays. A second call would otherwise make another pair of cursors and lose
    // hold of the first.
    if (Source()) return;
    GameCharacterAction::SetSource(source);
    if (_cursorShapeType == AbilityCursorShapeType::None) return;
    // Either cursor can stay null, so every later use tests for it.
    if (GameCharacter::IsPlayer(&source)) _aimCursor = MakeCursor(false);
    if (_dangerDisplay != AbilityCursorDangerDisplay::None) _dangerCursor = MakeCursor(true);
}

AbilityCursor& AbilityActionBase::MakeCursor(bool isDanger) {
    AbilityCursor& cursor = MakeCursorShape(isDanger);
    // From here on the cursor is no child of the ability and does not go away with it; OnDestroy
    // has to remove it.
    cursor.GetNode().SetParent(GameUI::Instance().WorldspaceTransform(), false);
    cursor.GameCharacterTargetProvider = this;
    cursor.AimMode = _aimMode;
    cursor.UsesHighlight = _usesHighlight;
    cursor.HighlightingMode = _highlightingMode;
    cursor.CharacterAreaHitHighlighter = _characterAreaHitHighlighter;
    cursor.HighlightFlying = _highlightFlying;
    if (isDanger) {
        cursor.SetDisplayState(AbilityCursorDisplayState::Danger);
        cursor.SetDangerDisplay(_dangerDisplay);
    }
    // Cursors start hidden, and the aim and step methods below show them when needed.
    cursor.Hide();
    return cursor;
}

// Sets only the sizes of the shape; MakeCursor fills in what is common to all shapes. The sizes
// are read once, so a later change to the source's radius does not reach the cursor.
AbilityCursor& AbilityActionBase::MakeCursorShape(bool isDanger) {
    const GameUI& ui = GameUI::Instance();
    // A cursor is born under the ability, where an arrow finds the projectile whose obstacles stop it.
    const auto copy = [&](auto* aim, auto* danger) -> auto& {
        return Instantiate(isDanger ? *danger : *aim, {.Parent = &GetNode()});
    };

    switch (_cursorShapeType) {
        case AbilityCursorShapeType::Circle: {
            CircleCursor& circle = copy(ui.CircleAimCursor(), ui.CircleDangerCursor());
            circle.SetRadius(_radius);
            return circle;
        }
        case AbilityCursorShapeType::Cone: {
            ConeCursor& cone = copy(ui.ConeAimCursor(), ui.ConeDangerCursor());
            cone.SetRadius(ActualMaxRange());
            cone.SetAngle(_angle);
            return cone;
        }
        case AbilityCursorShapeType::Ring: {
            RingCursor& ring = copy(ui.RingAimCursor(), ui.RingDangerCursor());
            ring.SetRadius(ActualMaxRange());
            ring.SetWidth(_width);
            return ring;
        }
        // Rectangle and Arrow go on below because they share code. None would also end up there as
        // a rectangle, so SetSource must return before asking for a cursor without a shape.
        default: break;
    }

    const bool isArrow = _cursorShapeType == AbilityCursorShapeType::Arrow;
    // Only the aim arrow is a real ArrowCursor. The warning for an arrow is a rectangle in arrow
    // mode, as long as the range and not as _length.
    if (isArrow && !isDanger) {
        ArrowCursor& arrow = copy(ui.ArrowAimCursor(), ui.ArrowDangerCursor());
        arrow.Length = ActualMaxRange();
        arrow.Width = _width;
        return arrow;
    }
    RectangleCursor& rectangle = copy(ui.RectangleAimCursor(), ui.RectangleDangerCursor());
    if (isArrow) rectangle.Mode = RectangleCursor::ModeType::Arrow;
    rectangle.SetLength(isArrow ? ActualMaxRange() : _length);
    rectangle.SetWidth(_width);
    return rectangle;
}

bool AbilityActionBase::Aim(Vec3 targetPosition, bool cancelling) {
    // The base call comes first, since it enters the Aiming step and sets the target position.
    const bool canExecute = GameCharacterAction::Aim(targetPosition, cancelling);
    if (_aimCursor && GameCharacter::IsPlayer(Source())) {
        // Cancelling changes only what the cursor shows. The return value still tells whether the
        // ability could be executed.
        _aimCursor->SetDisplayState(AimState(canExecute && !cancelling));
        _aimCursor->Display(-1);
    }
    return canExecute;
}

// The order of the tests decides: an ability that cannot execute reads as unavailable whatever its
// cast has reached. A cast that was begun but is not being continued reads as suspended.
AbilityCursorDisplayState AbilityActionBase::AimState(bool canExecute) const {
    using enum AbilityCursorDisplayState;
    if (!canExecute) return Unavailable;
    if (!RequireCast()) return Available;
    if (!Source()->IsCasting()) return CastingSuspended;
    return _currentCastTime < _castTime ? CastingInProgress : Available;
}

void AbilityActionBase::OnAfterFrame() {
    // The cast builds up only while the ability is prepared and the source is casting, and
    // otherwise drains by one per second. At a cast speed of 1.5, one second adds 1.5, up to
    // _castTime at most, and a pause of half a second takes 0.5 away again.
    if (RequireCast()) {
        const bool isPreparing = Step() == ActionStep::Aiming || Step() == ActionStep::PreExecuting;
        _currentCastTime =
            isPreparing && Source()->IsCasting()
                ? std::min(_currentCastTime + Time::Delta() * Source()->Stats().ActualCastSpeed(), _castTime)
                : std::max(_currentCastTime - Time::Delta(), 0.f);
    }
    GameCharacterAction::OnAfterFrame();
    // Not at the step change itself: a held ability passes through `None` in every frame.
    if (Step() == ActionStep::None) HideAim();
}

void AbilityActionBase::OnDisable() {
    GameCharacterAction::OnDisable();
    // A cast that a death cut short would be a head start in the next life.
    _currentCastTime = 0;
    HideAim();
}

void AbilityActionBase::HideAim() {
    if (_aimCursor) _aimCursor->Hide();
}

void AbilityActionBase::UpdatePreExecutingStep() {
    // A predicted aim is not shown before it is fixed: the cursor would lie where the strike will not fall.
    const bool isAimOpen = _aimPredictPosition && TargetCharacter() && _aimMode != ActionAimMode::Self;
    // This runs before the base update, which may start the execution or drop the action in this
    // same frame.
    if (_dangerCursor && Source()->IsCasting() && _currentCastTime < _castTime && !isAimOpen) {
        _dangerCursor->Display(_currentCastTime);
    }
    GameCharacterAction::UpdatePreExecutingStep();
}

void AbilityActionBase::OnActionStepChanged(ActionStep previousStep) {
    GameCharacterAction::OnActionStepChanged(previousStep);
    // Leaving Recovering is the one change that lets the current animation play on.
    if (previousStep != ActionStep::Recovering && SourceAnimation()) SourceAnimation()->Stop(true);

    // Read after the base call, because a listener may already have moved the action to another
    // step.
    const ActionStep step = Step();
    // The cast is used up at the moment of execution, so the next use has to build it from zero.
    if (step == ActionStep::Executing) _currentCastTime = 0;
    // The comparison relies on the order of ActionStep: Executing and Recovering come last. The
    // second test catches a preparation that was broken off.
    if (step >= ActionStep::Executing || previousStep == ActionStep::PreExecuting) HideAim();
    if (!_dangerCursor) return;

    if (step == ActionStep::PreExecuting) {
        // Set once on entering PreExecuting and kept, because the display at the start of an
        // execution without a cast depends on it.
        _dangerCursor->DangerDuration = EvaluateReachTargetTime(true);
    } else if (step != ActionStep::Executing) {
        _dangerCursor->Hide();
    } else if (!RequireCast() && _dangerCursor->DangerDuration > 0) {
        _dangerCursor->Display(0);
    }
}

void AbilityActionBase::OnDestroy() {
    if (_aimCursor) _aimCursor->GetNode().Destroy();
    if (_dangerCursor) _dangerCursor->GetNode().Destroy();
}

}  // namespace game
