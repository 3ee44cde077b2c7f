#pragma once

#include "toolkit/visuals/OverTime.h"

namespace engine {
class Graphic;
class SpriteRenderer;
}  // namespace engine

namespace toolkit {

/// Runs the sprite, image or label on its node through a gradient.
class ColorOverTime : public OverTime {
public:
    static void Describe(engine::Type<ColorOverTime>& type);

    engine::Gradient Gradient;

private:
    void OnCreate() override;
    void Apply(float phase) override;

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Graphic> _graphic;
};

}  // namespace toolkit
