/*
 * Holds the lists of gear, materials, talents, chapters, prices, rewards and artwork, and hands
 * them out through const accessors. Describe names the private fields for the data, and Validate
 * checks them against each other; the accessors themselves check nothing. Lists come back by const
 * reference, but their elements are reached through Ref as mutable objects, so a const catalogue
 * does not by itself keep a caller from changing what it points to.
 */
#pragma once

#include "meta/rewards/DailyReward.h"
#include "toolkit/services/Singleton.h"

namespace engine {
class AnimatorController;
}

namespace game {
class GameChapter;
}

namespace meta {

class ChestData;
class MetaChapter;
class TalentData;
class UICurrency;

/// The design catalogue of everything between runs. The template itself serves, and nothing ever changes it.
class MetaData : public toolkit::Singleton<MetaData> {
public:
    static constexpr toolkit::SingletonOptionsAttribute Options{"META-DATA", true};

    // Elements are references, so two lists can name the same object, as _talentDatas and
    // _talentDatasUpgradeOrder do.
    template <class T>
    using List = std::vector<engine::Ref<T>>;
    /// One for each rarity, or for each type of gear.
    using FiveSprites = std::array<engine::Ref<engine::Sprite>, RarityCount>;

    struct GemCost {
        static void Describe(engine::Type<GemCost>& type);

        int Gems = 0;
        float Money = 0;
        std::string Title;
        engine::Ref<engine::Sprite> Icon;
    };
    // Gold is priced in whole gems here, while GemCost prices gems in money that may have a
    // fraction.
    struct GoldCost {
        static void Describe(engine::Type<GoldCost>& type);

        int Gold = 0;
        int Gems = 0;
        std::string Title;
        engine::Ref<engine::Sprite> Icon;
    };
    /// The price of a gear's next level.
    struct GearCosts {
        int Gold;
        /// Null when no material serves that type of gear.
        ResourceData* Material;
        // Equals the gear's current level: going from level 7 to 8 takes 7 of the material.
        int Amount;
    };

    static void Describe(engine::Type<MetaData>& type);
    // Checks what the rules on a single field cannot, such as unique ids, lists that must agree
    // and the number of days. Problems are reported to the reader, and the checks go on after one
    // is found.
    void Validate(engine::Reader& reader) const override;

    /// Every lookup that misses logs a warning and answers null.
    GearData* GetGearData(std::string_view id) const;
    ResourceData* GetResourceData(std::string_view id) const;
    // Finds a material by the type of gear it upgrades. The first match in _resourceDatas serves.
    ResourceData* GetResourceData(GearType type) const;
    ChestData* GetChestData(std::string_view id) const;
    TalentData* GetTalentData(std::string_view id) const;
    /// The ids are "Gold", "Gem", "Energy" and "Exp".
    UICurrency* CreateCurrencyThumbnail(std::string_view id, int amount, engine::Node* parent) const;

    // Looks at the current level alone, so a gear already at its MaxLevel gets a price too. A
    // missing material is not logged here.
    GearCosts GetGearCosts(const Gear& gear) const;
    // Writes into the chapter passed in and overwrites its DropItemRates.
    void SetupDropItemRates(game::GameChapter& gameChapter) const;

    int PlayEnergyCost() const { return _playEnergyCost; }
    const List<game::GameChapter>& GameChapters() const { return _gameChapters; }
    const List<MetaChapter>& MetaChapters() const { return _metaChapters; }
    const List<GearData>& GearDatas() const { return _gearDatas; }
    const List<ResourceData>& ResourceDatas() const { return _resourceDatas; }
    // Dereferences the field without a check, so it has to be set; Describe marks it as Required.
    // The resource thumbnail and the three default gears follow the same rule.
    UIGear& GearThumbnail() const { return *_gearThumbnail; }
    UIResource& ResourceThumbnail() const { return *_resourceThumbnail; }
    GearData& DefaultWeaponData() const { return *_defaultWeaponData; }
    GearData& DefaultHornData() const { return *_defaultHornData; }
    GearData& DefaultWingsData() const { return *_defaultWingsData; }
    const FiveSprites& GearTypeIcons() const { return _gearTypeIcons; }
    // The stat icons are not Required in Describe, so a caller has to reckon with null.
    engine::Sprite* BulletDamageStatIcon() const { return _bulletDamageStatIcon; }
    engine::Sprite* BulletCriticalRateStatIcon() const { return _bulletCriticalRateStatIcon; }
    engine::Sprite* BulletFireRateStatIcon() const { return _bulletFireRateStatIcon; }
    engine::Sprite* HornDamageStatIcon() const { return _hornDamageStatIcon; }
    engine::Sprite* MaxHealthStatIcon() const { return _maxHealthStatIcon; }
    engine::Sprite* MeleeDefenseStatIcon() const { return _meleeDefenseStatIcon; }
    engine::Sprite* RangedDefenseStatIcon() const { return _rangedDefenseStatIcon; }
    engine::Sprite* BonusStatIcon() const { return _bonusStatIcon; }
    engine::AnimatorController* VorbexIdle1HGun() const { return _vorbexIdle1HGun; }
    engine::AnimatorController* VorbexIdle2HGun() const { return _vorbexIdle2HGun; }
    const List<TalentData>& TalentDatas() const { return _talentDatas; }
    const List<TalentData>& TalentDatasUpgradeOrder() const { return _talentDatasUpgradeOrder; }
    const FiveSprites& TalentBackgrounds() const { return _talentBackgrounds; }
    const Reward& DailyQuestCompletionReward() const { return _dailyQuestCompletionReward; }
    const List<ChestData>& ChestDatas() const { return _chestDatas; }
    const std::vector<GemCost>& GemCosts() const { return _gemCosts; }
    const std::vector<GoldCost>& GoldCosts() const { return _goldCosts; }
    const std::vector<DailyReward>& DailyRewards() const { return _dailyRewards; }
    const FiveSprites& ItemBackgrounds() const { return _itemBackgrounds; }
    const FiveSprites& ItemFrames() const { return _itemFrames; }

private:
    bool UseDontDestroyOnLoad() const override { return true; }
    bool DontInstantiate() const override { return true; }

    ResourceData* FindMaterial(GearType type) const;

    // Describe accepts 1 to 30; 5 stands unless the data sets another value.
    int _playEnergyCost = 5;
    List<game::GameChapter> _gameChapters;
    // Runs parallel to _gameChapters: the card at index 2 has to point to the chapter at index 2,
    // and both lists must be equally long.
    List<MetaChapter> _metaChapters;
    List<GearData> _gearDatas;
    // Needs an entry for the type of each gear in _gearDatas, or the price of its next level names
    // no material.
    List<ResourceData> _resourceDatas;
    engine::Ref<UIGear> _gearThumbnail;
    engine::Ref<UIResource> _resourceThumbnail;
    // Each default gear must also be in _gearDatas, since lookups by id search only there.
    engine::Ref<GearData> _defaultWeaponData;
    engine::Ref<GearData> _defaultHornData;
    engine::Ref<GearData> _defaultWingsData;
    FiveSprites _gearTypeIcons;
    engine::Ref<engine::Sprite> _bulletDamageStatIcon;
    engine::Ref<engine::Sprite> _bulletCriticalRateStatIcon;
    engine::Ref<engine::Sprite> _bulletFireRateStatIcon;
    engine::Ref<engine::Sprite> _hornDamageStatIcon;
    engine::Ref<engine::Sprite> _maxHealthStatIcon;
    engine::Ref<engine::Sprite> _meleeDefenseStatIcon;
    engine::Ref<engine::Sprite> _rangedDefenseStatIcon;
    engine::Ref<engine::Sprite> _bonusStatIcon;
    engine::Ref<engine::AnimatorController> _vorbexIdle1HGun;
    engine::Ref<engine::AnimatorController> _vorbexIdle2HGun;
    List<TalentData> _talentDatas;
    // A talent may stand here several times, but no more often than its passive has levels. The
    // whole list may not be longer than AccountRecord::MaxLevel.
    List<TalentData> _talentDatasUpgradeOrder;
    FiveSprites _talentBackgrounds;
    Reward _dailyQuestCompletionReward;
    List<ChestData> _chestDatas;
    std::vector<GemCost> _gemCosts;
    std::vector<GoldCost> _goldCosts;
    // Index 0 is day 1. The list needs at least DailyReward::LongestMonth entries.
    std::vector<DailyReward> _dailyRewards;
    // Templates for CreateCurrencyThumbnail. One with the id "Gem" has to be among them for gem
    // drops to be made.
    List<UICurrency> _currencyThumbnails;
    FiveSprites _itemBackgrounds;
    FiveSprites _itemFrames;
};

}  // namespace meta
