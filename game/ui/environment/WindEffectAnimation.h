#pragma once

#include "engine/scene/Component.h"

namespace game {

class WindEffectStateMachine;

/// A plant that its animator bends: hands its weight, and the knocks that it gets, to the `WindEffectStateMachine`.
class WindEffectAnimation : public engine::Component {
public:
    static void Describe(engine::Type<WindEffectAnimation>& type);

    float Mass() const { return _mass; }
    float Strength() const { return _strength; }

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Validate(engine::Reader& reader) const override;

    float _mass = 0.5f;
    float _strength = 1;
    bool _wiggle = false;

    engine::Ref<WindEffectStateMachine> _stateMachine;
};

}  // namespace game
