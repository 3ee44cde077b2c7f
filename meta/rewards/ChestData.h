#pragma once

#include "meta/items/ItemData.h"

namespace meta {

struct Cost {
    static void Describe(engine::Type<Cost>& type);

    int Quantity = 0;
    /// "Gold", "Gem", "Key1", "Key2" or "Ad".
    std::string CurrencyId;
};

/// One offer of the shop.
class ChestData : public engine::Asset, public IData {
public:
    static void Describe(engine::Type<ChestData>& type);
    void Validate(engine::Reader& reader) const override;

    std::string Id() const override { return Name(); }
    engine::Sprite* Icon() const { return _icon; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    /// The weight of each rarity.
    const std::array<float, RarityCount>& GearDropRates() const { return _gearDropRates; }
    /// Only the first counts.
    const std::vector<Cost>& Costs() const { return _costs; }

private:
    engine::Ref<engine::Sprite> _icon;
    std::string _title;
    std::string _description;
    std::array<float, RarityCount> _gearDropRates{};
    std::vector<Cost> _costs;
};

}  // namespace meta
