/*
 * Answers questions about the design catalogue: lookups by id, the price of a gear's next level,
 * new currency thumbnails and the drops of a chapter. The id lookups share one linear search,
 * while prices and drop rates draw on the same material list.
 */
#include "meta/catalogue/MetaData.h"

#include "engine/core/Log.h"
#include "game/run/chapters/GameChapter.h"
#include "meta/drops/DropCurrency.h"
#include "meta/drops/DropGear.h"
#include "meta/drops/DropResource.h"
#include "meta/menu/thumbnails/UICurrency.h"
#include "meta/rewards/ChestData.h"
#include "meta/talents/TalentData.h"

namespace meta {

using namespace engine;

namespace {

// The first entry in list order wins, so a second one with the same id could never be found.
template <class T>
T* GetItemData(std::string_view id, const MetaData::List<T>& list) {
    for (const Ref<T>& data : list) {
        if (data->Id() == id) return data;
    }
    Log::Warning("{} with id '{}' was not found.", TypeName<T>(), id);
    return nullptr;
}

}  // namespace

GearData* MetaData::GetGearData(std::string_view id) const {
    return GetItemData(id, _gearDatas);
}
ResourceData* MetaData::GetResourceData(std::string_view id) const {
    return GetItemData(id, _resourceDatas);
}
ChestData* MetaData::GetChestData(std::string_view id) const {
    return GetItemData(id, _chestDatas);
}
TalentData* MetaData::GetTalentData(std::string_view id) const {
    return GetItemData(id, _talentDatas);
}

// Stays silent on a miss, so that GetGearCosts and Validate can treat null as an ordinary answer.
ResourceData* MetaData::FindMaterial(GearType type) const {
    const auto found = std::ranges::find(_resourceDatas, type, &ResourceData::GearUpgradeType);
    return found == _resourceDatas.end() ? nullptr : found->Get();
}

ResourceData* MetaData::GetResourceData(GearType type) const {
    ResourceData* material = FindMaterial(type);
    if (!material) Log::Warning("ResourceData with GearUpgradeType '{0}' was not found.", EnumName(type));
    return material;
}

// The division is on integers, so the extra gold steps up every ten levels: level 10 costs 0 +
// 1500 = 1500 gold, level 11 costs 500 + 1650 = 2150 gold and 11 of the material.
MetaData::GearCosts MetaData::GetGearCosts(const Gear& gear) const {
    const int level = gear.Level();
    return {(level - 1) / Gear::UpgradeLevelGap * Gear::UpgradeGoldGap + Gear::UpgradeGoldBase * level,
            FindMaterial(gear.Data()->Type()), level};
}

UICurrency* MetaData::CreateCurrencyThumbnail(std::string_view id, int amount, Node* parent) const {
    for (const Ref<UICurrency>& stored : _currencyThumbnails) {
        if (stored->Id() != id) continue;
        // The stored thumbnail is a template; the amount goes to the new instance and leaves the
        // template as it was.
        UICurrency& thumbnail = Instantiate(*stored, {.Parent = parent});
        thumbnail.SetAmount(amount);
        return &thumbnail;
    }
    Log::Warning("Currency thumbnail with id '{}' was not found.", id);
    return nullptr;
}

void MetaData::SetupDropItemRates(game::GameChapter& gameChapter) const {
    // Replaces the list the chapter had, so a second call does not pile up duplicates.
    auto& rates = gameChapter.DropItemRates = {std::make_shared<DropGearRate>(_gearDatas)};
    for (const Ref<ResourceData>& material : _resourceDatas)
        rates.push_back(std::make_shared<DropResourceRate>(*material));
    rates.push_back(std::make_shared<DropCurrencyRate>("Gem"));
}

}  // namespace meta
