/*
 * Draws a strip of a given length and width and, when it shows no danger, adds a trigger box of
 * the same size. A danger strip starts with no length and no box; UpdateDangerFill lengthens it
 * with the fade-in and the fill along with it.
 */
#include "game/ui/cursors/RectangleCursor.h"

#include "engine/physics/BoxCollider.h"
#include "toolkit/shapes/RectangleShape.h"

namespace game {

using namespace engine;

void RectangleCursor::Describe(Type<RectangleCursor>& type) {
    type.Base<AbilityShapeCursor>();
    type.Field("Mode", &RectangleCursor::Mode);
}

void RectangleCursor::OnCreate() {
    FindShapes(_rectangleShape, _rectangleFillShape);
    // Decided once, at creation, so a later change of HighlightingMode does not reach the shape.
    _rectangleShape->SetDrawDirection(HighlightingMode == HighlightingModeType::SingleTarget);
}

void RectangleCursor::InitializeDimensions() {
    const bool startsAtCursor = Mode == ModeType::Arrow;
    _rectangleShape->Set(ShowsDanger() ? 0 : _length, _width, startsAtCursor);
    if (_rectangleFillShape) _rectangleFillShape->Set(0, _width, startsAtCursor);
    if (ShowsDanger()) return;

    BoxCollider& volume = GetNode().GetOrAddComponent<BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize({_width, ColliderHeight, _length});
    volume.SetCenter({0, 0, _length / 2});
}

void RectangleCursor::UpdateDangerFill(float fillRatio) {
    _rectangleShape->Set(FadeInRatio() * _length, _width);
    // Measured on the strip as drawn: a length of 8 at a fade-in of 0.5 gives 4, and a fill ratio
    // of 0.25 then gives 1.
    if (_rectangleFillShape) _rectangleFillShape->SetLength(_rectangleShape->Length() * fillRatio);
}

}  // namespace game
