#pragma once

#include <map>

#include "game/characters/stats/StatsModifiers.h"
#include "game/effects/weapon/ProjectileApplyEffect.h"

namespace game {

/// The weapon fires more often in one attack. A shotgun pays for that with spread and attack power.
class BurstQuantityEffect : public ProjectileApplyEffect {
public:
    enum class ProfileType { Repeater, Shotgun };

    static void Describe(engine::Type<BurstQuantityEffect>& type);

    bool IsInstant() const override { return false; }
    bool KeepsState() const override { return _profile == ProfileType::Shotgun; }
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;

private:
    void OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const override;
    StatsModifiers PenaltyFor(int total) const;

    struct State : EffectState {
        int Total = 0;
    };

    ProfileType _profile = ProfileType::Repeater;
    /// The penalty is written into a copy of it.
    StatsModifiers _statsModifiers;

    /// By carrier, since no cancel ever hands a state back.
    std::map<engine::Ref<GameCharacter>, State> _states;
};

}  // namespace game
