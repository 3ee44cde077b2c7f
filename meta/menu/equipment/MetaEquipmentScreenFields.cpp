/*
 * Registers the page's fields and its one named method with the type system, and checks what
 * Required alone does not cover: the holders' children, the number of merge places and the
 * preview's texture. The other methods of the page use these references without null checks in
 * most places, so they rely on this setup being complete.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Camera.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "game/ui/popups/UILocalPopup.h"
#include "meta/menu/equipment/MetaEquipmentScreen.h"
#include "meta/menu/equipment/UIDragRotate.h"
#include "meta/menu/thumbnails/UIGear.h"
#include "meta/menu/thumbnails/UIResource.h"

namespace meta {

using namespace engine;

// Each string repeats its member's name, but the compiler does not compare the two: when a member
// is renamed, its string stays as it was. A new reference needs a line here too.
void MetaEquipmentScreen::Describe(Type<MetaEquipmentScreen>& type) {
    using Page = MetaEquipmentScreen;
    type.Base<MetaScreen>();
    // The only method registered by name. It takes the SortType to use, and Refresh keeps to that
    // order afterwards.
    type.Method("SortEquipment", &Page::SortEquipment);

    type.Field("_preview", &Page::_preview).Required();
    // The four holders serve Weapon, Horn, Elytra and Outfit in this order; the wings slot takes
    // the Elytra and the costume slot the Outfit.
    type.Field("_weaponSlot", &Page::_weaponSlot).Required();
    type.Field("_hornSlot", &Page::_hornSlot).Required();
    type.Field("_wingsSlot", &Page::_wingsSlot).Required();
    type.Field("_costumeSlot", &Page::_costumeSlot).Required();
    // Provide copies this and the next one whenever a list has fewer thumbnails than the account
    // has items.
    type.Field("_uiGearPrefab", &Page::_uiGearPrefab).Required();
    type.Field("_uiResourcePrefab", &Page::_uiResourcePrefab).Required();
    type.Field("_statsAttackText", &Page::_statsAttackText).Required();
    type.Field("_statsAttackButton", &Page::_statsAttackButton).Required();
    type.Field("_statsHPText", &Page::_statsHPText).Required();
    type.Field("_statsHPButton", &Page::_statsHPButton).Required();
    // One popup for both stats buttons: each click sets its text and shows it at the button
    // clicked.
    type.Field("_statsPopup", &Page::_statsPopup).Required();
    type.Field("_gearsContainerHeader", &Page::_gearsContainerHeader).Required();
    // Should hold nothing but gear thumbnails. The list hides when it has no children, so a
    // decoration in it would keep an empty list and its header visible. The same goes for the
    // resources' container.
    type.Field("_gearsContainer", &Page::_gearsContainer).Required();
    type.Field("_resourcesContainerHeader", &Page::_resourcesContainerHeader).Required();
    type.Field("_resourcesContainer", &Page::_resourcesContainer).Required();
    type.Field("_playerRenderCamera", &Page::_playerRenderCamera).Required();

    type.Field("_gearDetail", &Page::_gearDetail).Required();
    type.Field("_gearDetailTitle", &Page::_gearDetailTitle).Required();
    type.Field("_gearDetailRarity", &Page::_gearDetailRarity).Required();
    type.Field("_gearDetailRarityBanner", &Page::_gearDetailRarityBanner).Required();
    type.Field("_gearDetailRarityGlow", &Page::_gearDetailRarityGlow).Required();
    // The popup's own thumbnail, filled with the selected gear. It never becomes the selection
    // itself.
    type.Field("_gearDetailUIGear", &Page::_gearDetailUIGear).Required();
    type.Field("_gearDetailLevel", &Page::_gearDetailLevel).Required();
    type.Field("_gearDetailDescription", &Page::_gearDetailDescription).Required();
    type.Field("_gearDetailEquipButton", &Page::_gearDetailEquipButton).Required();
    type.Field("_gearDetailEquipButtonText", &Page::_gearDetailEquipButtonText).Required();
    type.Field("_gearDetailRecycleButton", &Page::_gearDetailRecycleButton).Required();
    // The row that is repeated for each stat line. RefreshGearStats switches off all children of
    // its parent, so that parent should hold only such rows.
    type.Field("_gearDetailItemTemplate", &Page::_gearDetailItemTemplate).Required();
    type.Field("_gearDetailItemIcon", &Page::_gearDetailItemIcon).Required();
    type.Field("_gearDetailItemText", &Page::_gearDetailItemText).Required();
    type.Field("_gearDetailItemValue", &Page::_gearDetailItemValue).Required();
    type.Field("_gearDetailResourceCost", &Page::_gearDetailResourceCost).Required();
    type.Field("_gearDetailUpgradeButton", &Page::_gearDetailUpgradeButton).Required();
    type.Field("_gearDetailUpgradeButtonText", &Page::_gearDetailUpgradeButtonText).Required();

    type.Field("_resourceDetail", &Page::_resourceDetail).Required();
    type.Field("_resourceDetailTitle", &Page::_resourceDetailTitle).Required();
    type.Field("_resourceDetailUIResource", &Page::_resourceDetailUIResource).Required();
    type.Field("_resourceDetailDescription", &Page::_resourceDetailDescription).Required();

    type.Field("_recyclePopup", &Page::_recyclePopup).Required();
    type.Field("_recyclePopupGear", &Page::_recyclePopupGear).Required();
    // Shows only which material is paid back; the amount stands in _recyclePopupResourceText.
    type.Field("_recyclePopupResource", &Page::_recyclePopupResource).Required();
    type.Field("_recyclePopupResourceText", &Page::_recyclePopupResourceText).Required();
    type.Field("_recyclePopupGoldText", &Page::_recyclePopupGoldText).Required();
    type.Field("_recyclePopupButton", &Page::_recyclePopupButton).Required();

    type.Field("_mergePopup", &Page::_mergePopup).Required();
    type.Field("_mergeButton", &Page::_mergeButton).Required();
    // Filled in list order: the first pick goes to the first place, and later picks move up when
    // one is taken out.
    type.Field("_mergePopupItemSlots", &Page::_mergePopupItemSlots).Required();
    type.Field("_mergePopupMergeButton", &Page::_mergePopupMergeButton).Required();
    // Must be another node than _gearsContainer, because a thumbnail counts as offered for merging
    // by having this one as its parent.
    type.Field("_mergePopupEquipmentContainer", &Page::_mergePopupEquipmentContainer).Required();
    // The picks, the candidates, the sort type and the selection are not registered: they are
    // state that the page builds up while it runs.
    type.Field("_mergePopupBackButton", &Page::_mergePopupBackButton).Required();
}

void MetaEquipmentScreen::Validate(Reader& reader) const {
    // Null references are passed over here; the fields are marked Required above.
    for (const RectTransform* holder : {_weaponSlot, _hornSlot, _wingsSlot, _costumeSlot}) {
        // This holds for the page as it is set up. While it runs, a worn gear makes the count 2,
        // and HeldThumbnail finds it as the second child.
        if (holder && holder->GetNode().ChildCount() != 1)
            reader.Error(holder->GetNode().Path() + " must have its frame as its only child; the gear goes second");
    }
    // Merge reads exactly three picks, and the merge button waits until each place is filled. The
    // message spells the number out, so it has to change along with MergeCount.
    if (std::ssize(_mergePopupItemSlots) != MergeCount) reader.Error("give _mergePopupItemSlots exactly three places");
    // OnCreate resizes this texture without a null check.
    if (_preview && !PreviewTexture()) reader.Error("_preview needs a RawImage that shows a RenderTexture");
}

}  // namespace meta
