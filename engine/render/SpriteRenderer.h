#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/textures/Sprite.h"

namespace engine {

/// Draws a sprite in the node's x-y plane, seen from both sides; `"rotation": [90, 0, 0]` lays it on the ground.
/// Fields: "sprite", "color", "flipX", "drawMode", "size". Without a material it uses `Material::Default`.
class SpriteRenderer : public Renderer {
public:
    /// `Simple` has the sprite's own size; `Sliced` has `Size`, with borders that do not stretch.
    enum class DrawModeType { Simple, Sliced };

    static void Describe(Type<SpriteRenderer>& type);

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    bool FlipX = false;
    DrawModeType DrawMode = DrawModeType::Simple;
    Vec2 Size{1};

private:
    Rect LocalRect() const;

    Ref<Sprite> _sprite;
    Color _color = Color::White;
};

}  // namespace engine
