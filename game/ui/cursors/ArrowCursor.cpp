/*
 * Draws the arrow by resizing sprites and keeps a box trigger matched to the main one. `OnCreate`
 * records the sprite's original size, from which `SetSize` derives later sizes. While aiming,
 * `OnAfterFrame` measures the free distance ahead each frame and shortens arrow and box to it.
 */
#include "game/ui/cursors/ArrowCursor.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/projectiles/DirectionalProjectile.h"

namespace game {

using namespace engine;

namespace {

/// The part of the sprite's size that does not stretch.
constexpr Vec2 FixedBorder{2.1f, 0.85f};
constexpr float VolumeHeight = 2;

}  // namespace

void ArrowCursor::Describe(Type<ArrowCursor>& type) {
    type.Base<AbilityCursor>();
    type.Requires<BoxCollider>();
    type.Field("_spriteRenderer", &ArrowCursor::_spriteRenderer).Required();
    type.Field("_fillSpriteRenderer", &ArrowCursor::_fillSpriteRenderer);
}

void ArrowCursor::OnCreate() {
    const Node* ability = GetNode().Parent();
    const auto* projectile = ability ? ability->GetComponentInChildren<DirectionalProjectile>(Search::All) : nullptr;
    if (projectile) _obstacleCollisionMask = projectile->ObstacleCollisionMask();

    _boxCollider = GetComponent<BoxCollider>();
    _boxCollider->SetIsTrigger(true);
    // Recorded before the first `SetSize` overwrites it; a later reading would make the scaling
    // build on itself.
    _xBaseSize = _spriteRenderer->Size.x;
    _yBaseSize = _spriteRenderer->Size.y;
}

void ArrowCursor::SetSize(SpriteRenderer& spriteRenderer, float width, float length, bool updateCollider) {
    // For a base size of (4.1, 2.85), the stretching part is (2, 2). Width 1 and length 3 then
    // give (2, 6) plus the border, or (4.1, 6.85). Length 0 leaves just the border.
    spriteRenderer.Size = Vec2(width, length) * (Vec2(_xBaseSize, _yBaseSize) - FixedBorder) + FixedBorder;
    if (!updateCollider) return;
    _boxCollider->SetSize({width, VolumeHeight, length});
    // The box starts at the cursor's origin and reaches forward: length 6 puts its centre at 3.
    _boxCollider->SetCenter({0, VolumeHeight / 2, length / 2});
}

void ArrowCursor::InitializeDimensions() {
    SetSize(*_spriteRenderer, Width, Length, true);
    UpdateDangerFill(0);
}

void ArrowCursor::UpdateDangerFill(float fillRatio) {
    if (_fillSpriteRenderer) SetSize(*_fillSpriteRenderer, Width, Length * fillRatio, false);
}

void ArrowCursor::UpdateDisplay() {
    if (const std::optional<AimLook> look = CurrentAimLook()) {
        _boxCollider->SetEnabled(look->Highlights);
        _spriteRenderer->SetColor(look->Outline);
    }
    SetEnabled(_boxCollider->IsEnabled());
}

void ArrowCursor::OnAfterFrame() {
    AbilityCursor::OnAfterFrame();
    // A threat with a positive duration keeps its full length.
    if (DangerDuration > 0) return;
    const auto hit = Physics::Raycast(GetNode().Position(), GetNode().Forward(), Length, _obstacleCollisionMask);
    // Starts from `Length` each time, so the arrow grows back once the way is clear. An obstacle
    // at 5 cuts a length of 8 to 5.
    SetSize(*_spriteRenderer, Width, hit ? hit->Distance : Length, true);
}

SpriteRenderer& ArrowCursor::FillSprite() const {
    return _fillSpriteRenderer ? *_fillSpriteRenderer : *_spriteRenderer;
}

std::optional<Color> ArrowCursor::CurrentFillColor() const {
    return FillSprite().GetColor();
}

void ArrowCursor::SetCurrentFillColor(Color color) {
    FillSprite().SetColor(color);
}

std::optional<Color> ArrowCursor::CurrentOutlineColor() const {
    return _spriteRenderer->GetColor();
}

void ArrowCursor::SetCurrentOutlineColor(Color color) {
    _spriteRenderer->SetColor(color);
}

}  // namespace game
