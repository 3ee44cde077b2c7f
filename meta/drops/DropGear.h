#pragma once

#include "game/run/drops/IDropItem.h"
#include "game/run/drops/IDropItemRate.h"
#include "meta/items/Gear.h"

namespace meta {

/// A gear that a monster dropped.
class DropGear : public game::IDropItem {
public:
    explicit DropGear(meta::Gear gear);

    const meta::Gear& Gear() const { return _gear; }

    game::IDropItemThumbnail* Thumbnail() const override { return _thumbnail; }
    std::string Id() const override { return _gear.DataId(); }
    int Amount() const override { return 1; }
    void SetAmount(int) override {}
    bool IsStackable() const override { return false; }

private:
    meta::Gear _gear;
    engine::Ref<game::IDropItemThumbnail> _thumbnail;
};

/// Any gear of the pool, Rare at best. An empty pool makes no drop.
class DropGearRate : public game::IDropItemRate {
public:
    explicit DropGearRate(std::vector<engine::Ref<GearData>> gearDatas) : GearDatas(std::move(gearDatas)) {}

    float Rate() const override { return 0.005f; }
    std::shared_ptr<game::IDropItem> CreateDropItem() override;

    const std::vector<engine::Ref<GearData>> GearDatas;
};

}  // namespace meta
