/*
 * Binds the catalogue's fields to their names in the data and checks that the filled catalogue
 * holds together. Describe sets the rules for single fields, such as a range or a required value,
 * while Validate covers the rules that span several lists. Validate hands gears to CheckShare and
 * the daily rewards to CheckCalendar, and all of them report through the same reader. A rule that
 * other code relies on, such as one material for each gear type, belongs in Validate.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/render/textures/Sprite.h"
#include "game/characters/stats/Passive.h"
#include "game/run/chapters/GameChapter.h"
#include "meta/account/AccountRecord.h"
#include "meta/catalogue/MetaData.h"
#include "meta/items/WeaponData.h"
#include "meta/menu/thumbnails/UICurrency.h"
#include "meta/menu/thumbnails/UIGear.h"
#include "meta/menu/thumbnails/UIResource.h"
#include "meta/menu/world/MetaChapter.h"
#include "meta/rewards/ChestData.h"
#include "meta/talents/TalentData.h"

namespace meta {

using namespace engine;

namespace {

/// The player has no dash damage and no health but those of its gear. A weapon checks its own share.
void CheckShare(Reader& reader, const GearData& gear) {
    // Comparing the two booleans catches both mismatches: a Weapon type on a plain GearData, and a
    // WeaponData with another type.
    if ((gear.Type() == GearType::Weapon) != (dynamic_cast<const WeaponData*>(&gear) != nullptr)) {
        reader.Error(gear.Id() + ": a WeaponData, and nothing else, has the _type Weapon");
    }
    // Each rarity is checked by itself because Gear::GetStats reads the entry of one rarity and
    // does not add up the lower ones. A horn with a ChargePowerAdd at Common and 0 at Rare would
    // have none as a level 1 Rare. The first bad rarity ends the check, so a gear gets one such
    // error at a time.
    for (int rarity = 0; rarity < RarityCount; ++rarity) {
        const MetaStatsModifiers& stats = gear.UnlockedStats(static_cast<Rarity>(rarity)).BaseStats;
        if (gear.Type() == GearType::Horn && stats.ChargePowerAdd <= 0)
            return reader.Error("give every rarity of " + gear.Id() + " a ChargePowerAdd");
        if (gear.Type() == GearType::Elytra && stats.MaxHPAdd <= 0)
            return reader.Error("give every rarity of " + gear.Id() + " a MaxHPAdd");
    }
}

void CheckCalendar(Reader& reader, const std::vector<DailyReward>& days) {
    // More days than the longest month are accepted; only a shorter list is an error. The days
    // that exist are checked either way.
    if (std::ssize(days) < DailyReward::LongestMonth) {
        reader.Error(fmt::format("give _dailyRewards {} days, as many as a month can have", DailyReward::LongestMonth));
    }
    // Energy and experience are ruled out by name, as a count of one sub-reward alone would not
    // tell which kind it is.
    const auto fitsACard = [](const Reward& reward) {
        return reward.GetSubRewardCount() == 1 && reward.EnergyCount == 0 && reward.ExpCount == 0;
    };
    // A day gets one error however many of its rewards fail. The message counts from 1, so index 0
    // is reported as day 1.
    for (int day = 0; day < std::ssize(days); ++day) {
        if (std::ranges::all_of(days[day].Rewards, fitsACard)) continue;
        reader.Error(
            fmt::format("day {}: a card shows one of gold, gems, a material or a gear for each reward", day + 1));
    }
}

}  // namespace

void MetaData::GemCost::Describe(Type<GemCost>& type) {
    type.Field("Gems", &GemCost::Gems);
    type.Field("Money", &GemCost::Money);
    type.Field("Title", &GemCost::Title);
    type.Field("Icon", &GemCost::Icon);
}

void MetaData::GoldCost::Describe(Type<GoldCost>& type) {
    type.Field("Gold", &GoldCost::Gold);
    type.Field("Gems", &GoldCost::Gems);
    type.Field("Title", &GoldCost::Title);
    type.Field("Icon", &GoldCost::Icon);
}

// The strings are the keys in the data, so renaming a member must leave its string alone or
// existing data no longer matches. A new member needs a line here to be read. The fields that the
// accessors dereference unchecked, the two thumbnails and the three default gears, are among the
// Required ones.
void MetaData::Describe(Type<MetaData>& type) {
    type.Field("_playEnergyCost", &MetaData::_playEnergyCost).Between(1, 30);
    type.Field("_gameChapters", &MetaData::_gameChapters).Required();
    type.Field("_metaChapters", &MetaData::_metaChapters);
    type.Field("_gearDatas", &MetaData::_gearDatas).Required();
    type.Field("_resourceDatas", &MetaData::_resourceDatas);
    type.Field("_gearThumbnail", &MetaData::_gearThumbnail).Required();
    type.Field("_resourceThumbnail", &MetaData::_resourceThumbnail).Required();
    type.Field("_defaultWeaponData", &MetaData::_defaultWeaponData).Required();
    type.Field("_defaultHornData", &MetaData::_defaultHornData).Required();
    type.Field("_defaultWingsData", &MetaData::_defaultWingsData).Required();
    type.Field("_gearTypeIcons", &MetaData::_gearTypeIcons);
    type.Field("_bulletDamageStatIcon", &MetaData::_bulletDamageStatIcon);
    type.Field("_bulletCriticalRateStatIcon", &MetaData::_bulletCriticalRateStatIcon);
    type.Field("_bulletFireRateStatIcon", &MetaData::_bulletFireRateStatIcon);
    type.Field("_hornDamageStatIcon", &MetaData::_hornDamageStatIcon);
    type.Field("_maxHealthStatIcon", &MetaData::_maxHealthStatIcon);
    type.Field("_meleeDefenseStatIcon", &MetaData::_meleeDefenseStatIcon);
    type.Field("_rangedDefenseStatIcon", &MetaData::_rangedDefenseStatIcon);
    type.Field("_bonusStatIcon", &MetaData::_bonusStatIcon);
    type.Field("_vorbexIdle1HGun", &MetaData::_vorbexIdle1HGun).Required();
    type.Field("_vorbexIdle2HGun", &MetaData::_vorbexIdle2HGun).Required();
    type.Field("_talentDatas", &MetaData::_talentDatas);
    type.Field("_talentDatasUpgradeOrder", &MetaData::_talentDatasUpgradeOrder);
    type.Field("_talentBackgrounds", &MetaData::_talentBackgrounds);
    type.Field("_dailyQuestCompletionReward", &MetaData::_dailyQuestCompletionReward);
    type.Field("_chestDatas", &MetaData::_chestDatas);
    type.Field("_gemCosts", &MetaData::_gemCosts);
    type.Field("_goldCosts", &MetaData::_goldCosts);
    type.Field("_dailyRewards", &MetaData::_dailyRewards);
    type.Field("_currencyThumbnails", &MetaData::_currencyThumbnails);
    type.Field("_itemBackgrounds", &MetaData::_itemBackgrounds);
    type.Field("_itemFrames", &MetaData::_itemFrames);
}

// Fills the set of gear ids first, as the check of the default gears further down relies on it
// being complete.
void MetaData::Validate(Reader& reader) const {
    std::set<std::string> ids;
    for (const Ref<GearData>& gear : _gearDatas) {
        // The insertion fails on an id already seen, so the second of two equal gears triggers the
        // error.
        if (!ids.insert(gear->Id()).second) reader.Error("two gears are " + gear->Id() + "; rename one");
        CheckShare(reader, *gear);
        if (!FindMaterial(gear->Type()))
            reader.Error("no material upgrades " + gear->Id() + "; add one to _resourceDatas");
    }
    // Two separate faults are possible for each default: the wrong type for its slot, and absence
    // from _gearDatas, which would make a later lookup by its id answer null.
    for (const auto& [gear, slot] : {std::pair{_defaultWeaponData, GearType::Weapon},
                                     {_defaultHornData, GearType::Horn},
                                     {_defaultWingsData, GearType::Elytra}}) {
        if (gear->Type() != slot) reader.Error(fmt::format("the default {} cannot be {}", EnumName(slot), gear->Id()));
        if (!ids.contains(gear->Id()))
            reader.Error("a new account would lose " + gear->Id() + "; add it to _gearDatas");
    }
    // The set removes repeats, so a talent listed five times is checked and reported once.
    for (const Ref<TalentData>& talent : std::set(_talentDatasUpgradeOrder.begin(), _talentDatasUpgradeOrder.end())) {
        if (!std::ranges::count(_talentDatas, talent)) reader.Error("add " + talent->Id() + " to _talentDatas");
        // Each appearance stands for one level of the passive: with a MaxLevel of 5, five
        // appearances pass and a sixth is an error.
        if (std::ranges::count(_talentDatasUpgradeOrder, talent) > talent->Passive().MaxLevel()) {
            reader.Error(talent->Id() + " comes up more often than its passive has levels; add levels");
        }
    }
    // The length counts repeats too, since every entry is an upgrade of its own.
    if (std::ssize(_talentDatasUpgradeOrder) > AccountRecord::MaxLevel) {
        reader.Error("each talent upgrade needs an account level; shorten _talentDatasUpgradeOrder");
    }
    CheckCalendar(reader, _dailyRewards);
    // Compares by address and in order. Lists of different length are unequal as well, so a
    // missing or surplus card gives the same error as a swapped one.
    if (!std::ranges::equal(_metaChapters, _gameChapters,
                            [](auto card, auto chapter) { return &card->Chapter() == chapter.Get(); })) {
        reader.Error("give every chapter a card at the same place in _metaChapters");
    }
}

}  // namespace meta
