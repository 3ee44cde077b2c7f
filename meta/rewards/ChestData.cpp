/*
 * Names the fields of a chest and its costs for the asset reader, and reports a chest whose
 * currency Chest::Open could not charge.
 */
#include "meta/rewards/ChestData.h"

#include "engine/render/textures/Sprite.h"

namespace meta {

void Cost::Describe(engine::Type<Cost>& type) {
    type.Field("Quantity", &Cost::Quantity).AtLeast(0);
    type.Field("CurrencyId", &Cost::CurrencyId).Required();
}

void ChestData::Describe(engine::Type<ChestData>& type) {
    type.Field("_icon", &ChestData::_icon).Required();
    type.Field("_title", &ChestData::_title).Required();
    type.Field("_description", &ChestData::_description);
    type.Field("_gearDropRates", &ChestData::_gearDropRates);
    type.Field("_costs", &ChestData::_costs).Required();
}

// Checks every cost, although Chest::GetCost reads just the first, so a wrong currency further
// down is reported too.
void ChestData::Validate(engine::Reader& reader) const {
    const auto canBePaid = [](const Cost& cost) {
        return cost.CurrencyId == "Gold" || cost.CurrencyId == "Gem" || cost.CurrencyId == "Ad";
    };
    if (!std::ranges::all_of(_costs, canBePaid)) reader.Error("a chest opens only for Gold, Gem or Ad");
}

}  // namespace meta
