#include "meta/rewards/ChestData.h"

#include "engine/render/Sprite.h"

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

}  // namespace meta
