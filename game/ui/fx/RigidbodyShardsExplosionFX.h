#pragma once

#include "game/ui/fx/ShardsExplosionFX.h"

namespace engine {
class Material;
class RigidBody;
}  // namespace engine

namespace game {

/// Debris made of rigid bodies that tumble over the ground and then fade. Weak devices get fewer, larger shards.
class RigidbodyShardsExplosionFX : public ShardsExplosionFX {
public:
    RigidbodyShardsExplosionFX();
    ~RigidbodyShardsExplosionFX() override;

    static void Describe(engine::Type<RigidbodyShardsExplosionFX>& type);
    void Validate(engine::Reader& reader) const override;

    void PlayExplosion(engine::Vec3 explosionPosition) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void ThinOut();
    void CopyMaterials();
    void SetFading(bool fading);
    void SetAlpha(float alpha);
    engine::Routine Explode(engine::Vec3 explosionPosition);

    float _explosionForce = 12;
    float _upwardModifier = 1;

    std::vector<engine::Ref<engine::RigidBody>> _rigidbodies;
    std::vector<std::unique_ptr<engine::Material>> _materials;
    std::vector<engine::Vec3> _startPositions;
    std::vector<engine::Quat> _startRotations;
};

}  // namespace game
