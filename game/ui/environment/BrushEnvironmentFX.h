#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace game {

class WindEffectSpriteAnimation;

/// Tints a bush while the player's side could make out someone who hides in it.
class BrushEnvironmentFX : public engine::Component {
public:
    static constexpr engine::Color FadeColor{0.65f, 0.65f, 0.8f, 1};

    static void Describe(engine::Type<BrushEnvironmentFX>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnAfterFrame() override;

    engine::Ref<WindEffectSpriteAnimation> _windSpriteAnimation;

    int _sightCount = 0;
    float _colorLerp = 0;
    float _smoothColorLerpVelocity = 0;
};

}  // namespace game
