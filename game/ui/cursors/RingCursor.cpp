/*
 * Draws a band around the source or the target and takes the highlight off characters who stand in
 * its hole. A danger band grows in radius and width together, and its fill widens from the inner
 * edge. The volume is a full capsule out to the outer edge, so it also catches those in the hole;
 * OnAfterFrame sorts them out by distance.
 */
#include "game/ui/cursors/RingCursor.h"

#include "game/characters/actions/ActionEnums.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "toolkit/shapes/RingShape.h"

namespace game {

using namespace engine;

namespace {

// A highlight nearer to zero than this counts as off.
constexpr float NoHighlight = 0.001f;

}  // namespace

void RingCursor::OnCreate() {
    FindShapes(_ringShape, _ringFillShape);
}

void RingCursor::InitializeDimensions() {
    if (ShowsDanger()) {
        _ringShape->Set(0, 0);
    } else {
        _ringShape->Set(_radius, _width);
        SetCapsuleVolume(_ringShape->OuterRadius());
    }
    if (_ringFillShape) _ringFillShape->Set(_ringShape->InnerRadius(), 0);
}

void RingCursor::UpdateDangerFill(float fillRatio) {
    _ringShape->Set(FadeInRatio() * _radius, FadeInRatio() * _width);
    const float width = _ringShape->Width() * fillRatio;
    // A ring is placed by the middle of its band, hence the half width. With a radius of 5, a
    // width of 2 and a full fade-in, the inner edge is at 4; half filled, the fill has width 1 and
    // radius 4.5, and so covers 4 to 5.
    if (_ringFillShape) _ringFillShape->Set(_ringShape->InnerRadius() + width / 2, width);
}

void RingCursor::UpdateTransform() {
    const std::optional<Aim> aim = CurrentAim();
    if (aim) GetNode().SetPosition(AimMode == ActionAimMode::Self ? aim->Source : aim->Target);
}

void RingCursor::OnAfterFrame() {
    AbilityShapeCursor::OnAfterFrame();
    for (GameCharacterFX* entered : EnteredCharacters) {
        const float distance = Distance(entered->GameCharacterTransform().Position(), GetNode().Position());
        // Half the character's radius is held back: with an inner edge at 4 and a radius of 1, the
        // highlight goes out below 3.5.
        if (distance < _ringShape->InnerRadius() - entered->FXRadius() / 2) {
            entered->SetHighlighting(0);
        } else if (std::abs(entered->Highlighting()) < NoHighlight) {
            entered->SetHighlighting(1);
        }
    }
}

}  // namespace game
