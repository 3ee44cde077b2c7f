/*
 * Draws a disc that either marks an area or warns of danger. InitializeDimensions gives a plain
 * disc its full radius and a matching capsule volume, while a danger disc starts at 0 and gets no
 * volume here. UpdateDangerFill then grows it with the fade-in.
 */
#include "game/ui/cursors/CircleCursor.h"

#include "game/characters/actions/ActionEnums.h"
#include "toolkit/shapes/CircleShape.h"

namespace game {

using namespace engine;

void CircleCursor::Describe(Type<CircleCursor>& type) {
    type.Base<AbilityShapeCursor>();
    type.Field("_circleShape", &CircleCursor::_circleShape);
    type.Field("_circleFillShape", &CircleCursor::_circleFillShape);
}

void CircleCursor::OnCreate() {
    FindShapes(_circleShape, _circleFillShape);
}

void CircleCursor::InitializeDimensions() {
    _circleShape->SetRadius(ShowsDanger() ? 0 : _radius);
    if (!ShowsDanger()) SetCapsuleVolume(_radius);
    if (_circleFillShape) _circleFillShape->SetRadius(0);
}

void CircleCursor::UpdateDangerFill(float fillRatio) {
    _circleShape->SetRadius(FadeInRatio() * _radius);
    // The fill is a share of the disc as drawn now: with a radius of 4, a fade-in of 0.5 and a
    // fill of 0.5, the disc is 2 and the fill 1.
    if (_circleFillShape) _circleFillShape->SetRadius(_circleShape->Radius() * fillRatio);
}

void CircleCursor::UpdateTransform() {
    if (AimMode != ActionAimMode::Self) return AbilityShapeCursor::UpdateTransform();
    if (const std::optional<Aim> aim = CurrentAim()) GetNode().SetLocalPosition(aim->Source);
}

}  // namespace game
