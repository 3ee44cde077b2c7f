#pragma once

#include "game/effects/GenericEffect.h"
#include "game/effects/projectiles/ProjectileGroup.h"

namespace game {

/// Fires volleys from the source at the target, with the source's own attack power.
class ProjectileEffect : public GenericEffect {
public:
    static void Describe(engine::Type<ProjectileEffect>& type);
    void Validate(engine::Reader& reader) const override;

    bool IsInstant() const override { return true; }
    float GetActualIntensity(GameCharacter& target, GameCharacter* source, int damage, float intensity) override;
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;

private:
    ProjectileGroups _projectiles;
    /// The volleys spare the target itself.
    bool _ignoreTarget = false;
    /// Only on a target that has at most this share of its hit points.
    float _hpBelowPercent = 1;
};

}  // namespace game
