/*
 * Marks a target with a ring, its glow and four arrows that circle together. `SetTarget` fits the
 * size once and shows or hides the node, and `OnAfterFrame` keeps it turning and following.
 */
#include "game/ui/cursors/AttackCursor.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/ui/cursors/TiledCircleCursor.h"

namespace game {

using namespace engine;

namespace {

/// From the target's edge to the ring, and from the ring to the arrows.
constexpr float RingMargin = 0.15f;
constexpr float ArrowMargin = 0.1f;
constexpr float MinRadius = 0.7f;
constexpr float MaxRadius = 1.2f;
constexpr float SecondsPerTurn = 2;

}  // namespace

void AttackCursor::Describe(Type<AttackCursor>& type) {
    type.Field("_manualAttackCursor", &AttackCursor::_manualAttackCursor).Required();
    type.Field("_manualAttackCursorGlow", &AttackCursor::_manualAttackCursorGlow).Required();
    type.Field("_arrowTopTransform", &AttackCursor::_arrowTopTransform).Required();
    type.Field("_arrowRightTransform", &AttackCursor::_arrowRightTransform).Required();
    type.Field("_arrowBottomTransform", &AttackCursor::_arrowBottomTransform).Required();
    type.Field("_arrowLeftTransform", &AttackCursor::_arrowLeftTransform).Required();
    type.Field("_manualArrowsObject", &AttackCursor::_manualArrowsObject).Required();
}

float AttackCursor::Radius() const {
    return _manualAttackCursor->Radius();
}

void AttackCursor::SetRadius(float radius) {
    _manualAttackCursor->SetRadius(radius);
    _manualAttackCursorGlow->SetRadius(radius);

    // The arrows stay 0.1 outside the ring at any size: radius 0.95 puts them at 1.05.
    const float distance = radius + ArrowMargin;
    _arrowTopTransform->SetLocalPosition(Forward * distance);
    _arrowRightTransform->SetLocalPosition(Right * distance);
    _arrowBottomTransform->SetLocalPosition(Forward * -distance);
    _arrowLeftTransform->SetLocalPosition(Right * -distance);
}

void AttackCursor::SetTarget(GameCharacter* target) {
    _target = target;
    GetNode().SetActive(target != nullptr);
    // Stops here because the lines below read the target.
    if (!target) return;
    // A UI radius of 0.8 gives 0.95; 0.4 gives 0.55, raised to 0.7; 1.5 gives 1.65, cut to 1.2.
    SetRadius(Clamp(GameCharacterFX::From(target)->UIRadius() + RingMargin, MinRadius, MaxRadius));
    GetNode().SetLocalPosition(target->PositionCenter());
}

void AttackCursor::OnAfterFrame() {
    // The angle comes from the clock, not from added steps, so frame rate does not affect the
    // speed. At 5.5 s the remainder is 1.5, which gives 270 degrees.
    GetNode().SetLocalRotation(Euler(0, std::fmod(Time::Now(), SecondsPerTurn) / SecondsPerTurn * 360, 0));
    if (_target) GetNode().SetLocalPosition(_target->PositionCenter());
}

}  // namespace game
