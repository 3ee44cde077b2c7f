#pragma once

#include "engine/core/Color.h"
#include "game/ui/environment/WindEffectSprite.h"

namespace game {

/// A plant that its shader bends, by the renderer's "_Bending", "_Flip" and "_Color".
class WindEffectSpriteAnimationNew : public WindEffectSprite {
public:
    static void Describe(engine::Type<WindEffectSpriteAnimationNew>& type);

    engine::Color Color() const;
    /// The opacity stays.
    void SetColor(engine::Color color);
    /// Negated for a plant that is not mirrored.
    float Bending() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::Renderer> _renderer;

    float _randomFlipX = 1;
};

}  // namespace game
