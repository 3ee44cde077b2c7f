/*
 * Fills the popup with the gear and the optional material that a chest gave. Show first makes sure
 * the popup may open, then replaces the texts and thumbnails of the previous opening.
 */
#include "meta/menu/shop/UIChestOpeningPopup.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "meta/menu/shop/UIChest.h"
#include "meta/menu/thumbnails/UIGear.h"
#include "meta/menu/thumbnails/UIResource.h"
#include "meta/rewards/Chest.h"
#include "toolkit/extensions/Nodes.h"
#include "toolkit/ui/UIUtils.h"

namespace meta {

using namespace engine;
using toolkit::RectTransformExtender::FitToParent;
using toolkit::UIUtils::DestroyChildren;

void UIChestOpeningPopup::Describe(Type<UIChestOpeningPopup>& type) {
    type.Base<UIBlurPopup>();
    type.Field("_title", &UIChestOpeningPopup::_title).Required();
    type.Field("_icon", &UIChestOpeningPopup::_icon);
    type.Field("_gearContainer", &UIChestOpeningPopup::_gearContainer).Required();
    type.Field("_materialContainer", &UIChestOpeningPopup::_materialContainer).Required();
    type.Field("_gearName", &UIChestOpeningPopup::_gearName).Required();
    type.Field("_materialName", &UIChestOpeningPopup::_materialName).Required();
}

void UIChestOpeningPopup::Show(const Chest& chest, const Gear& gearReward, const Resource* materialReward) {
    // Checked before anything is written, so a refused call leaves the rewards on display
    // untouched.
    if (!CanShow()) return;
    // The base must be named, since this class deletes the Show without arguments.
    UIBlurPopup::Show();
    _title->SetText(chest.Data().Title());
    if (_icon) _icon->SetSprite(chest.Data().Icon());

    // FormatDescription is given the rarity alone, so it gets its colour while the gear's name
    // below stays plain even if it contains a rarity's word.
    _gearName->SetText(UIChest::FormatDescription(EnumName(gearReward.Rarity())) + "\n" +
                       gearReward.Data()->DisplayedName());
    _materialName->SetText(materialReward ? materialReward->Data()->DisplayedName() : "");
    DestroyChildren(*_gearContainer);
    FitToParent(*gearReward.CreateThumbnail(_gearContainer).GetComponent<RectTransform>());
    // Cleared even when there is no material, or the last one would still be seen.
    DestroyChildren(*_materialContainer);
    if (materialReward) FitToParent(*materialReward->CreateThumbnail(_materialContainer).GetComponent<RectTransform>());
}

}  // namespace meta
