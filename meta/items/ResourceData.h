#pragma once

#include "meta/items/ItemData.h"

namespace meta {

/// A material, which upgrades of one type of gear consume.
class ResourceData : public ItemData {
public:
    static void Describe(engine::Type<ResourceData>& type) {
        type.Base<ItemData>();
        type.Field("_gearUpgradeType", &ResourceData::_gearUpgradeType);
    }

    std::string Id() const override { return "RESOURCE." + Name(); }
    GearType GearUpgradeType() const { return _gearUpgradeType; }

private:
    GearType _gearUpgradeType = GearType::Weapon;
};

}  // namespace meta
