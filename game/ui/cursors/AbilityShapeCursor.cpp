/*
 * Connects the colour and state hooks of the base cursor to a main shape, an optional fill shape
 * and a trigger volume. `FindShapes` passes the shapes to `Adopt`, which must run before the
 * colour methods have any effect: until then the getters return nothing and the setters do
 * nothing.
 */
#include "game/ui/cursors/AbilityShapeCursor.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/shapes/Shape.h"

namespace game {

using namespace engine;

void AbilityShapeCursor::Validate(Reader& reader) const {
    const Collider* volume = GetComponent<Collider>();
    // The volume has to start enabled because `UpdateDisplay` copies its enabled state to the
    // cursor, and the state `Danger` never switches it on.
    if (!volume || !volume->IsEnabled() || !volume->IsTrigger())
        reader.Error("a cursor needs an enabled trigger volume");
    if (!IsDanger) return;

    const Node* fill = GetNode().Find(FillName);
    const MeshRenderer* renderer = fill ? fill->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->SharedMaterial()) {
        reader.Error("a danger cursor never hides without a child \"Fill\" that has a shape and a material");
    }
}

void AbilityShapeCursor::Adopt(toolkit::Shape& main, toolkit::Shape* fill) {
    _collider = GetComponent<Collider>();
    _mainShape = main;
    _fillShape = fill;
    main.SetOutlineWidth(IsDanger ? DangerOutlineWidth : AimOutlineWidth);
}

// Reuses an existing capsule, so a second call resizes it instead of adding another.
void AbilityShapeCursor::SetCapsuleVolume(float radius) {
    CapsuleCollider& capsule = GetNode().GetOrAddComponent<CapsuleCollider>();
    capsule.SetIsTrigger(true);
    capsule.SetHeight(CapsuleHeight);
    capsule.SetRadius(radius);
}

std::optional<Color> AbilityShapeCursor::CurrentBackgroundColor() const {
    return _mainShape ? _mainShape->FillColor() : std::nullopt;
}

std::optional<Color> AbilityShapeCursor::CurrentFillColor() const {
    return _fillShape ? _fillShape->FillColor() : std::nullopt;
}

std::optional<Color> AbilityShapeCursor::CurrentOutlineColor() const {
    // The main shape's outline wins; the fill's is asked only when the main shape has none.
    const std::optional<Color> color = _mainShape ? _mainShape->OutlineColor() : std::nullopt;
    return color || !_fillShape ? color : _fillShape->OutlineColor();
}

void AbilityShapeCursor::SetCurrentBackgroundColor(Color color) {
    if (_mainShape) _mainShape->SetFillColor(color);
}

void AbilityShapeCursor::SetCurrentFillColor(Color color) {
    if (_fillShape) _fillShape->SetFillColor(color);
}

void AbilityShapeCursor::SetCurrentOutlineColor(Color color) {
    if (_mainShape) _mainShape->SetOutlineColor(color);
}

void AbilityShapeCursor::UpdateDisplay() {
    // No look means `Danger`. Otherwise background and fill get the same colour.
    const std::optional<AimLook> look = CurrentAimLook();
    SetCurrentBackgroundColor(look ? look->Fill : DangerBackgroundColor);
    SetCurrentFillColor(look ? look->Fill : DangerFillColor);
    SetCurrentOutlineColor(look ? look->Outline : DangerOutlineColor);

    if (!_collider) return;
    if (look) _collider->SetEnabled(look->Highlights);
    // Must follow the line above, so that `Unavailable` and `CastingSuspended` turn off both the
    // volume and the cursor component.
    SetEnabled(_collider->IsEnabled());
}

}  // namespace game
