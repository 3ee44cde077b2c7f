/*
 * Manages the gear and the stackable resources that the account owns, and spends them on upgrades
 * and merges. Owned gear lives in _gears, and the equipment slots hold ids rather than pointers,
 * so whatever removes a piece must also clear its slot. Upgrading and merging first check
 * everything, then consume the cost, change the gear and raise their event last, so listeners see
 * the finished state.
 */
#include "engine/core/Log.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

std::shared_ptr<Gear> MetaPlayerAccount::GetGear(int id) const {
    const auto found = std::ranges::find(_gears, id, &Gear::Id);
    return found == _gears.end() ? nullptr : *found;
}

bool MetaPlayerAccount::Owns(const Gear& gear) const {
    // Compared by address, not by id: a copy of an owned piece does not count as owned.
    return std::ranges::any_of(_gears, [&](const auto& owned) { return owned.get() == &gear; });
}

std::shared_ptr<Gear> MetaPlayerAccount::AddGear(const Gear& gear) {
    // The account keeps its own copy under a fresh id, so adding the same piece twice gives two
    // separate ones.
    return _gears.emplace_back(std::make_shared<Gear>(gear, _nextGearId++));
}

void MetaPlayerAccount::RemoveGear(const Gear& gear) {
    const auto found = std::ranges::find_if(_gears, [&](const auto& owned) { return owned.get() == &gear; });
    if (found == _gears.end()) return;
    // The slot is cleared before the erase, since `gear` may refer to the very object that the
    // erase destroys.
    if (const auto slot = std::ranges::find(_equippedGearIDs, gear.Id()); slot != _equippedGearIDs.end())
        *slot = Gear::NoId;
    _gears.erase(found);
}

void MetaPlayerAccount::Equip(const Gear* gear) {
    if (gear) Equip(gear, gear->Data()->Type());
}

void MetaPlayerAccount::Equip(const Gear* gear, GearType slot) {
    if (gear && Owns(*gear) && !IsEquipped(*gear)) _equippedGearIDs.at(static_cast<int>(slot)) = gear->Id();
}

void MetaPlayerAccount::Unequip(GearType slot) {
    _equippedGearIDs.at(static_cast<int>(slot)) = Gear::NoId;
}

bool MetaPlayerAccount::IsEquipped(const Gear& gear) const {
    // Gear without an id would otherwise match an empty slot, which holds NoId as well.
    return gear.Id() != Gear::NoId && gear.Id() == _equippedGearIDs.at(static_cast<int>(gear.Data()->Type()));
}

std::shared_ptr<Gear> MetaPlayerAccount::GetEquippedGear(GearType slot) const {
    return GetGear(_equippedGearIDs.at(static_cast<int>(slot)));
}

std::vector<std::shared_ptr<Gear>> MetaPlayerAccount::GetEquippedGears() const {
    std::vector<std::shared_ptr<Gear>> gears;
    for (const int id : _equippedGearIDs) {
        if (auto gear = GetGear(id)) gears.push_back(std::move(gear));
    }
    return gears;
}

bool MetaPlayerAccount::CanUpgradeGear(const Gear& gear, GearValidation* validation) const {
    const MetaData::GearCosts costs = MetaData::Instance().GetGearCosts(gear);
    const std::shared_ptr<Resource> material = GetResource(costs.Material);
    const GearValidation result{_gold >= costs.Gold, material && material->Amount() >= costs.Amount,
                                gear.Level() < gear.MaxLevel()};
    // Filled in on failure too, so that a caller can tell which of the three conditions is
    // missing.
    if (validation) *validation = result;
    return result.HasGold && result.HasMaterial && result.IsBelowMaxLevel;
}

void MetaPlayerAccount::UpgradeGear(Gear& gear) {
    if (!Owns(gear) || !CanUpgradeGear(gear)) return;
    const MetaData::GearCosts costs = MetaData::Instance().GetGearCosts(gear);
    // The material is not null here: GetResource finds nothing for null data, and CanUpgradeGear
    // refuses without a material.
    RemoveResource(*costs.Material, costs.Amount);
    AddGold(-costs.Gold);
    gear.SetLevel(gear.Level() + 1);
    GearUpgraded.Raise(*this, gear);
}

void MetaPlayerAccount::MergeGear(Gear& gear, const Gear& consumedGear1, const Gear& consumedGear2) {
    const auto canConsume = [&](const Gear& other) {
        return &other != &gear && Owns(other) && gear.CanMergeWith(other);
    };
    if (!Owns(gear) || gear.Rarity() == Rarity::Legendary) return;
    // One piece passed twice would otherwise pay for both, and the target itself could be
    // consumed.
    if (&consumedGear1 == &consumedGear2 || !canConsume(consumedGear1) || !canConsume(consumedGear2)) return;

    // Read before the removals, which empty the slots of the consumed pieces; afterwards both
    // answers would be false.
    const bool takesTheSlot = IsEquipped(consumedGear1) || IsEquipped(consumedGear2);
    RemoveGear(consumedGear1);
    RemoveGear(consumedGear2);
    gear.IncrementRarity();
    if (takesTheSlot) Equip(&gear);
    GearMerged.Raise(*this, gear);
}

std::shared_ptr<Resource> MetaPlayerAccount::GetResource(const ResourceData* data) const {
    const auto found = std::ranges::find(_resources, data, &Resource::Data);
    // Null data gives null, which lets CanUpgradeGear pass on a cost without a material unchecked.
    return !data || found == _resources.end() ? nullptr : *found;
}

void MetaPlayerAccount::AddResource(ResourceData& data, int count) {
    if (count <= 0) return;
    if (const auto owned = GetResource(&data)) {
        owned->SetAmount(engine::ToInt(static_cast<double>(owned->Amount()) + count));
    } else {
        _resources.push_back(std::make_shared<Resource>(data, count));
    }
}

void MetaPlayerAccount::RemoveResource(const ResourceData& data, int count) {
    if (count <= 0) return;
    const std::shared_ptr<Resource> owned = GetResource(&data);
    if (!owned || owned->Amount() < count)
        engine::Log::Error("Can't remove resource beyond what the player has {0}", data.Name());
    if (!owned) return;
    owned->SetAmount(owned->Amount() - count);
    // A resource used up leaves the list, so GetResource answers null for it rather than an amount
    // of 0. The local pointer keeps the object alive until the method returns.
    if (owned->Amount() == 0) std::erase(_resources, owned);
}

}  // namespace meta
