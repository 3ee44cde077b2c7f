/*
 * Keeps a dropped currency's amount and its thumbnail in step, and creates both when a drop is
 * made.
 */
#include "meta/drops/DropCurrency.h"

#include "meta/catalogue/MetaData.h"
#include "meta/menu/thumbnails/UICurrency.h"

namespace meta {

// The id is stored apart from the thumbnail, so Id works without it.
DropCurrency::DropCurrency(UICurrency& thumbnail) : _id(thumbnail.Id()), _thumbnail(thumbnail) {}

game::IDropItemThumbnail* DropCurrency::Thumbnail() const {
    return _thumbnail.Get();
}

void DropCurrency::SetAmount(int amount) {
    _amount = amount;
    if (_thumbnail) _thumbnail->SetAmount(amount);
}

std::shared_ptr<game::IDropItem> DropCurrencyRate::CreateDropItem() {
    // The amount 1 matches the initial _amount, so thumbnail and count agree before the first
    // SetAmount.
    UICurrency* thumbnail = MetaData::Instance().CreateCurrencyThumbnail(CurrencyId, 1, nullptr);
    return thumbnail ? std::make_shared<DropCurrency>(*thumbnail) : nullptr;
}

}  // namespace meta
