/*
 * Plays a short arrow animation. ExecuteDash stores the target, the unit direction and a
 * countdown, and activates the node. OnFrame then shortens the arrow and moves its base forward,
 * so that base plus arrow stays at the target. SetDirection draws the head and the trail from the
 * same offset.
 */
#include "game/ui/touch/UIDashCursor.h"

#include "game/run/Game.h"

namespace game {

using namespace engine;

namespace {

/// A shorter arrow is not drawn.
constexpr float SqrMinOffset = 0.09f;
/// The trail is one tile wide, and one tile long for each `OffsetPerTile` by which the head stands out.
constexpr float TrailTile = 256;
constexpr float OffsetPerTile = 0.33f;
constexpr float TrailOverlap = 0.15f;

}  // namespace

void UIDashCursor::Describe(Type<UIDashCursor>& type) {
    type.Base<UIJoystickWidget>();
    type.Field("_trail", &UIDashCursor::_trail).Required();
}

void UIDashCursor::ExecuteDash(const PointerEvent& event, Vec2 direction) {
    if (Game::Instance().IsPaused()) return;
    _dashTarget = PointInZoneSpawn(event);
    // UIPlayerInput passes only swipes longer than SwipeDistance, so there is a length to divide
    // by.
    _dashDirection = Normalized(direction);
    _dashAnimationTimeLeft = DashAnimationDuration;
    SetPosition(_dashTarget - _dashDirection * ((Length(direction) * ReferenceWidthPixel + DashCursorLength) / 2));
    SetDirection(_dashDirection * DashCursorLength);
    GetNode().SetActive(true);
}

void UIDashCursor::OnFrame() {
    // Stopping at exactly 0 lets the equality test below end the animation. With 0.125 s left the
    // arrow is 270 long.
    _dashAnimationTimeLeft = std::max(_dashAnimationTimeLeft - Time::Delta(), 0.f);
    const Vec2 arrow = _dashDirection * (_dashAnimationTimeLeft * DashCursorLength / DashAnimationDuration);
    SetPosition(_dashTarget - arrow);
    SetDirection(arrow);
    if (_dashAnimationTimeLeft == 0) GetNode().SetActive(false);
}

void UIDashCursor::SetPosition(Vec2 point) {
    const Vec2 anchor = ZoneAnchorAt(point);
    Transform().SetAnchors(anchor, anchor);
}

void UIDashCursor::SetDirection(Vec2 point) {
    const Vec2 offset = KnobOffsetAt(point);
    PlaceKnob(offset);

    const bool isLongEnough = SqrLength(offset) >= SqrMinOffset;
    _joystickCursor->GetNode().SetActive(isLongEnough);
    if (!isLongEnough) return _trail->SetSizeDelta({});

    // Canvas y goes in as z, and the negated yaw turns the head and the trail alike about Z.
    const Quat rotation = Euler(0, 0, -YawOf({offset.x, 0, offset.y}));
    _joystickCursor->GetNode().SetLocalRotation(rotation);
    _trail->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    _trail->GetNode().SetLocalRotation(rotation);
    // An offset of 1 gives 1.15 / 0.33 * 256, about 892 units.
    _trail->SetSizeDelta({TrailTile, (Length(offset) + TrailOverlap) / OffsetPerTile * TrailTile});
}

}  // namespace game
