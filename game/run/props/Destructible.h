#pragma once

#include "toolkit/pool/PoolItem.h"

namespace game {

class ShardsExplosionFX;

/// A prop that area hits wear down with their penetration, until it bursts into debris.
class Destructible : public toolkit::PoolItem {
public:
    class DestructibleTrigger;

    static void Describe(engine::Type<Destructible>& type);

    /// The debris flies away from `position`.
    void Damage(int value, engine::Vec3 position);

private:
    void OnCreate() override;
    void OnEnable() override { _currentHP = _hp; }

    engine::Ref<engine::Collider> _trigger;
    int _hp = 100;
    engine::Ref<ShardsExplosionFX> _debris;

    int _currentHP = 0;
};

/// Added to the node of the prop's trigger.
class Destructible::DestructibleTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<Destructible> MainScript;
};

}  // namespace game
