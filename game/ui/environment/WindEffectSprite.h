#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace game {

/// What the two kinds of flat plant share. Each copy has a size and a place in the wind of its own, and rests while no
/// camera sees it.
class WindEffectSprite : public engine::Component {
public:
    /// Stands beside the renderer, where the notices of visibility arrive.
    class VisibilityDetection : public engine::Component {
    public:
        engine::Ref<WindEffectSprite> Main;

    private:
        void OnVisibilityChanged(bool visible) override {
            if (Main) Main->SetEnabled(visible);
        }
    };

    static void Describe(engine::Type<WindEffectSprite>& type);

protected:
    /// Call it at creation. Answers whether this copy is to be mirrored.
    bool Plant(engine::Renderer& renderer);
    /// Call it every frame.
    void Bend();

    float _twist = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    float _mass = 0.5f;
    float _strength = 1;
    bool _collisionWiggle = true;

    float _randomOffset = 0;
    float _wiggle = 0;
    float _smoothWiggleVelocity = 0;
};

}  // namespace game
