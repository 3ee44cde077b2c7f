#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "game/ui/environment/WindEffectSprite.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A plant with a picture for each bend. Its renderers take turns, so that one picture fades out under the next.
class WindEffectSpriteAnimation : public WindEffectSprite {
public:
    static void Describe(engine::Type<WindEffectSpriteAnimation>& type);

    engine::Color Color() const;
    /// Each renderer keeps its opacity.
    void SetColor(engine::Color color);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Validate(engine::Reader& reader) const override;

    std::vector<engine::Ref<engine::Sprite>> _spriteSheet;
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    float _fadeSpeed = 4;
    /// From the twist to the place in the sheet, from 0 to 1.
    engine::Curve _spriteDensityCurve = engine::Curve::Linear(-1, 0, 1, 1);

    std::size_t _topRendererIndex = 0;
    int _topSpriteIndex = 0;
    bool _randomFlip = false;
};

}  // namespace game
