/*
 * Extends gear with an attack action, a way of holding it, a character animation and a look for
 * each metal. The attack action also supplies the fire interval that GearData shows among the
 * stats.
 */
#pragma once

#include "meta/items/GearData.h"

namespace engine {
class Material;
}

namespace game {
class AttackAction;
class CharacterAnimationInfo;
}  // namespace game

namespace meta {

/// Gear that brings the player's attack. It looks copper up to Uncommon, silver up to Epic, and then gold.
class WeaponData : public GearData {
public:
    static void Describe(engine::Type<WeaponData>& type);
    void Validate(engine::Reader& reader) const override;

    game::AttackAction& AttackAction() const { return *_attackAction; }
    meta::WieldType WieldType() const { return _wieldType; }
    // Given to the character during a run; elsewhere the wield type decides the idle animation.
    game::CharacterAnimationInfo* CharacterAnimation() const { return _characterAnimation; }
    engine::Sprite* GetSprite(Rarity rarity) const;
    engine::Material* GetMaterial(Rarity rarity) const;

    float GetAverageFireRateInterval(const MetaStatsModifiers& stats) const override;
    using GearData::FillUIInfos;
    // The using-declaration above keeps the overload with one stat set visible, which this
    // override would otherwise hide.
    void FillUIInfos(std::vector<StatLine>& list, const MetaStatsModifiers& stats,
                     const MetaStatsModifiers& nextStats) const override;

private:
    // There is no copper sprite here because ItemData's own sprite serves for it; materials need
    // all three.
    engine::Ref<engine::Sprite> _spriteSilver, _spriteGold;
    engine::Ref<engine::Material> _materialCooper, _materialSilver, _materialGold;
    engine::Ref<game::AttackAction> _attackAction;
    meta::WieldType _wieldType = meta::WieldType::OneHanded;
    engine::Ref<game::CharacterAnimationInfo> _characterAnimation;
};

}  // namespace meta
