/*
 * Makes gear drops by drawing a rarity and then a gear from the pool.
 */
#include "meta/drops/DropGear.h"

#include "meta/menu/thumbnails/UIGear.h"
#include "toolkit/extensions/Lists.h"

namespace meta {

// The thumbnail is made from the member, as the parameter has been moved from; _gear must stay
// declared before _thumbnail.
DropGear::DropGear(meta::Gear gear) : _gear(std::move(gear)), _thumbnail(_gear.CreateThumbnail(nullptr)) {}

std::shared_ptr<game::IDropItem> DropGearRate::CreateDropItem() {
    if (GearDatas.empty()) return nullptr;
    const float draw = engine::Random().Value();
    // Common takes draws up to 0.75, Uncommon the next 0.1875 and Rare the last 0.0625, so 0.8
    // gives Uncommon.
    const Rarity rarity = draw <= 0.75f ? Rarity::Common : draw <= 0.9375f ? Rarity::Uncommon : Rarity::Rare;
    return std::make_shared<DropGear>(Gear(*toolkit::ArrayExtender::GetRandom(GearDatas), Gear::NoId, rarity));
}

}  // namespace meta
