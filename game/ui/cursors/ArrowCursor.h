/*
 * Declares a cursor that maps the base class's colour and size hooks to one or two sprites and a
 * box trigger. Background and fill share a single colour, so whichever is set last wins.
 */
#pragma once

#include "engine/scene/Layers.h"
#include "game/ui/cursors/AbilityCursor.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// An aim cursor drawn with a stretched sprite. It ends where an obstacle would stop the ability's projectiles.
class ArrowCursor : public AbilityCursor {
public:
    static void Describe(engine::Type<ArrowCursor>& type);

    std::optional<engine::Color> CurrentBackgroundColor() const override { return CurrentFillColor(); }
    std::optional<engine::Color> CurrentOutlineColor() const override;
    std::optional<engine::Color> CurrentFillColor() const override;

    // Pass true for `updateCollider` only with the main sprite, since the box has to match the
    // whole arrow and not its growing fill.
    void SetSize(engine::SpriteRenderer& spriteRenderer, float width, float length, bool updateCollider);

    // Set both sizes before the first `Display`, which takes them over in `InitializeDimensions`.
    float Width = 0;
    float Length = 0;

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    void SetCurrentBackgroundColor(engine::Color color) override { SetCurrentFillColor(color); }
    void SetCurrentOutlineColor(engine::Color color) override;
    void SetCurrentFillColor(engine::Color color) override;
    void InitializeDimensions() override;
    void UpdateDisplay() override;
    void UpdateDangerFill(float fillRatio) override;

    engine::SpriteRenderer& FillSprite() const;

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    // Optional; without it, `FillSprite` falls back to the main sprite.
    engine::Ref<engine::SpriteRenderer> _fillSpriteRenderer;

    engine::Ref<engine::BoxCollider> _boxCollider;
    float _xBaseSize = 0;
    float _yBaseSize = 0;
    engine::LayerMask _obstacleCollisionMask;
};

}  // namespace game
