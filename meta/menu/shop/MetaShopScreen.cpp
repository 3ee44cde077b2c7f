/*
 * Fills the shop with cards for the catalogue's chests, made from a template, and passes the
 * result of an opened chest to the popup, so that cards and popup need not know each other.
 */
#include "meta/menu/shop/MetaShopScreen.h"

#include "meta/catalogue/MetaData.h"
#include "meta/menu/shop/UIChest.h"
#include "meta/menu/shop/UIChestOpeningPopup.h"
#include "toolkit/ui/UIUtils.h"

namespace meta {

using namespace engine;

void MetaShopScreen::Describe(Type<MetaShopScreen>& type) {
    type.Base<MetaScreen>();
    type.Field("_uiChestTemplate", &MetaShopScreen::_uiChestTemplate).Required();
    type.Field("_chestOpeningPopup", &MetaShopScreen::_chestOpeningPopup).Required();
}

void MetaShopScreen::OnStart() {
    toolkit::UIUtils::RefreshList(_uiChestTemplate->GetNode(), MetaData::Instance().ChestDatas(), *_uiChestTemplate,
                                  [](UIChest& card, ChestData* data, int) { card.SetChest(Chest(*data)); });
    // The event belongs to the Chest type, not to one chest, so a single subscription serves the
    // cards together. The lambda holds this, which is why OnDestroy removes it.
    Chest::Opened().Add(this, [this](const Chest& chest, const Gear& gear, const Resource* material) {
        _chestOpeningPopup->Show(chest, gear, material);
    });
}

void MetaShopScreen::OnDestroy() {
    Chest::Opened().RemoveAll(this);
}

}  // namespace meta
