#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace toolkit {

/// Pulses the sprite on its node, ten times a second. The curve is read at the game's time, so copies pulse together.
class SpriteOpacityOverTime : public engine::Component {
public:
    static void Describe(engine::Type<SpriteOpacityOverTime>& type);

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    engine::Routine Pulse(engine::Ref<engine::SpriteRenderer> sprite);

    engine::Curve _opacityOverTime;
    float _startOffsetRatio = 0;
};

}  // namespace toolkit
