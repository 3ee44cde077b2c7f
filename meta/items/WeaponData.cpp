/*
 * Registers and checks weapon data, picks the look for a rarity and adds attack rows to the stat
 * list. The fire interval comes from the attack action, which is fed two durations from the stats.
 * Validate tests it for each rarity, and GearData's rows reach it through the virtual call.
 */
#include "meta/items/WeaponData.h"

#include "engine/render/materials/Material.h"
#include "engine/render/textures/Sprite.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/animation/CharacterAnimationInfo.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

namespace {

template <class T>
T* ByMetal(Rarity rarity, T* copper, T* silver, T* gold) {
    // Relies on the enum's order. Legendary is tested first because it also passes the test for
    // Rare; Rare and Epic then get silver, and Common and Uncommon copper.
    return rarity == Rarity::Legendary ? gold : rarity >= Rarity::Rare ? silver : copper;
}

}  // namespace

void WeaponData::Describe(engine::Type<WeaponData>& type) {
    type.Base<GearData>();
    type.Field("_spriteSilver", &WeaponData::_spriteSilver).Required();
    type.Field("_spriteGold", &WeaponData::_spriteGold).Required();
    type.Field("_materialCooper", &WeaponData::_materialCooper).Required();
    type.Field("_materialSilver", &WeaponData::_materialSilver).Required();
    type.Field("_materialGold", &WeaponData::_materialGold).Required();
    type.Field("_attackAction", &WeaponData::_attackAction).Required();
    type.Field("_wieldType", &WeaponData::_wieldType);
    type.Field("_characterAnimation", &WeaponData::_characterAnimation).Required();
}

void WeaponData::Validate(engine::Reader& reader) const {
    for (int rarity = 0; rarity < RarityCount; ++rarity) {
        const MetaStatsModifiers& stats = UnlockedStats(static_cast<Rarity>(rarity)).BaseStats;
        // The base stats must suffice alone, without level bonuses, and at each rarity, because a
        // rarity's stats replace those below it. A value of exactly 0 fails.
        if (stats.AttackPowerAdd > 0 && stats.AttackRangeAdd > 0 && GetAverageFireRateInterval(stats) > 0) continue;
        reader.Error("the player has no attack but its weapon's: give every rarity power, range and a fire interval");
        // Stops at the first rarity that fails, so an asset gets this error once at most.
        return;
    }
}

engine::Sprite* WeaponData::GetSprite(Rarity rarity) const {
    // T is spelled out because it can't be deduced from the Ref arguments. Copper uses the sprite
    // of ItemData.
    return ByMetal<engine::Sprite>(rarity, Sprite(), _spriteSilver, _spriteGold);
}

engine::Material* WeaponData::GetMaterial(Rarity rarity) const {
    return ByMetal<engine::Material>(rarity, _materialCooper, _materialSilver, _materialGold);
}

float WeaponData::GetAverageFireRateInterval(const MetaStatsModifiers& stats) const {
    return _attackAction->GetAverageFireRateInterval(stats.AttackAnimationDuration, stats.AttackDelay);
}

void WeaponData::FillUIInfos(std::vector<StatLine>& list, const MetaStatsModifiers& stats,
                             const MetaStatsModifiers& nextStats) const {
    GearData::FillUIInfos(list, stats, nextStats);
    engine::Sprite* icon = MetaData::Instance().BonusStatIcon();
    // These rows are fixed text that depends on the attack type alone, so they never show a
    // change.
    if (_attackAction->Type == game::AttackType::Shotgun) list.push_back({icon, "Bullet per Shot", "3"});
    if (_attackAction->Type == game::AttackType::Repeater) list.push_back({icon, "Magazine Capacity", "3"});
}

}  // namespace meta
