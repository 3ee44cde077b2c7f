/*
 * Draws a sector with a hole at its tip and, when it shows no danger, gives its node a trigger
 * cone of the same angle and radius. A danger sector starts with no depth, its outer radius equal
 * to InnerRadius, and UpdateDangerFill pushes it outward.
 */
#include "game/ui/cursors/ConeCursor.h"

#include "toolkit/physics/ConeCollider.h"
#include "toolkit/shapes/ConeShape.h"

namespace game {

using namespace engine;

void ConeCursor::OnCreate() {
    FindShapes(_coneShape, _coneFillShape);
    _coneShape->SetDrawDirection(HighlightingMode == HighlightingModeType::SingleTarget);
}

void ConeCursor::OnEnable() {
    AbilityShapeCursor::OnEnable();
    // Outer and inner radius become equal, so a sector that is enabled again starts with an empty
    // fill.
    if (_coneFillShape) _coneFillShape->SetRadius(_coneShape->InnerRadius());
}

std::optional<Color> ConeCursor::CurrentFillColor() const {
    const std::optional<Color> color = AbilityShapeCursor::CurrentFillColor();
    return color ? color : CurrentBackgroundColor();
}

void ConeCursor::InitializeDimensions() {
    _coneShape->Set(ShowsDanger() ? InnerRadius : _radius, InnerRadius, _angle);
    if (_coneFillShape) _coneFillShape->Set(InnerRadius, InnerRadius, _angle);
    if (ShowsDanger()) return;

    auto& volume = GetNode().GetOrAddComponent<toolkit::ConeCollider>();
    volume.SetIsTrigger(true);
    volume.SetAngle(_angle);
    volume.SetRadius(_radius);
}

void ConeCursor::UpdateDangerFill(float fillRatio) {
    // The outer edge must not fall inside the hole: a radius of 4 at a fade-in of 0.1 would give
    // 0.4, so 0.6 is used.
    _coneShape->SetRadius(std::max(FadeInRatio() * _radius, InnerRadius));
    if (_coneFillShape) _coneFillShape->SetRadius(std::max(_coneShape->Radius() * fillRatio, InnerRadius));
}

}  // namespace game
