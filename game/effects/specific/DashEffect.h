#pragma once

#include "game/characters/actions/AbilityAction.h"
#include "game/effects/kinds/EffectLists.h"
#include "game/effects/specific/PermanentEffect.h"

namespace game {

class CharacterAreaHit;

/// Strengthens the carrier's dash: its charge hits harder and carries effects, and the dash fires further volleys.
class DashEffect : public PermanentEffect {
public:
    static void Describe(engine::Type<DashEffect>& type);
    void Validate(engine::Reader& reader) const override;

private:
    void Apply(GameCharacter& carrier, float deltaIntensity) override;
    void AddSpawns(AbilityAction& dash) const;
    void Strengthen(CharacterAreaHit& area, float deltaIntensity) const;

    float _attackRatioBonus = 0;
    EffectList _effectInfos;
    std::vector<AbilityAction::ProjectileSpawn> _spawns;
};

}  // namespace game
