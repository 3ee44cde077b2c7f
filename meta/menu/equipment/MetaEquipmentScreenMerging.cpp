/*
 * Runs the merge popup from opening to closing. Opening moves the page's thumbnails into the
 * popup, a click on one picks it or puts it back, and each pick shows as a copy in one of the
 * places. The first pick locks whatever cannot merge with it, and once the places are full, Merge
 * turns the picks into one gear. Closing hands the thumbnails back, and Refresh then restores
 * their places and handlers.
 */
#include <ranges>

#include "engine/canvas/controls/Button.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/menu/equipment/MetaEquipmentScreen.h"
#include "meta/menu/thumbnails/UIGear.h"
#include "toolkit/extensions/Nodes.h"

namespace meta {

using namespace engine;

/// The popup borrows the page's thumbnails. A save meanwhile gives the page new ones, and closing drops the surplus.
void MetaEquipmentScreen::OpenMergePopup() {
    if (!_mergePopup->CanShow()) return;
    _mergePopupMergeButton->SetInteractable(false);

    std::vector<UIGear*> thumbnails = _gearsContainer->GetComponentsInChildren<UIGear>();
    // Worn gears sit on their holders, not in the list, and can be merged too.
    for (const GearType slot : HeldTypes) {
        if (UIGear* held = HeldThumbnail(slot)) thumbnails.push_back(held);
    }
    _uiGears.clear();
    for (UIGear* thumbnail : thumbnails | std::views::reverse) {
        thumbnail->OnClick().Clear();
        thumbnail->OnClick().Add(this, [this, thumbnail] { MergePopupToggleGear(*thumbnail); });
        // Legendary gears stay on the page. Their click now leads to the toggle as well, but there
        // they are neither offered nor picked, so nothing happens.
        if (thumbnail->Item()->Rarity() == Rarity::Legendary) continue;
        thumbnail->GetNode().SetParent(_mergePopupEquipmentContainer, false);
        _uiGears.emplace_back(thumbnail);
    }
    MergePopupSort();
    Meta::Instance().SetPagination(false);
    _mergePopup->Show();
}

void MetaEquipmentScreen::MergePopupToggleGear(UIGear& candidate) {
    const bool isOffered = candidate.GetNode().Parent() == _mergePopupEquipmentContainer.Get();
    isOffered && !candidate.Selected() ? MergePopupSelectGear(candidate) : MergePopupDeselectGear(candidate);
}

void MetaEquipmentScreen::MergePopupSelectGear(UIGear& picked) {
    std::vector<Pick>& picks = _mergePopupSelectedUiGears;
    if (picks.size() >= _mergePopupItemSlots.size()) return;

    // The number of picks so far is the index of the next free place.
    UIGear& copy = Instantiate(picked, {.Parent = _mergePopupItemSlots[picks.size()]});
    toolkit::RectTransformExtender::FitToParent(*copy.GetComponent<RectTransform>());
    copy.SetItem(picked.Item());
    // A click on the copy takes back the original, which is what the list of picks is searched by.
    copy.OnClick().Add(&picked, [this, &picked] { MergePopupDeselectGear(picked); });
    picks.push_back({picked, copy});
    picked.SetSelected(true);

    // Later picks leave the locks alone, since they were already limited by the first.
    if (picks.size() == 1) {
        for (UIGear* other : _uiGears) {
            const bool isAlike = other->Item()->CanMergeWith(*picked.Item());
            other->SetLocked(!isAlike);
            other->SetInteractable(isAlike);
        }
    }
    _mergePopupMergeButton->SetInteractable(picks.size() == _mergePopupItemSlots.size());
}

void MetaEquipmentScreen::MergePopupDeselectGear(UIGear& candidate) {
    std::vector<Pick>& picks = _mergePopupSelectedUiGears;
    // A gear that is not picked is ignored.
    const auto pick = std::ranges::find(picks, Ref(&candidate), &Pick::Picked);
    if (pick == picks.end()) return;

    if (pick == picks.begin()) {
        // The first pick set the locks, so the others go with it.
        for (const Pick& dropped : std::exchange(picks, {})) dropped.Copy->GetNode().Destroy();
        for (UIGear* other : _uiGears) {
            other->SetLocked(false);
            other->SetInteractable(true);
            other->SetSelected(false);
        }
    } else {
        pick->Copy->GetNode().Destroy();
        picks.erase(pick);
        candidate.SetSelected(false);
        // Closes the gap: when the second of three goes, the third moves from place 2 to place 1,
        // and place 2 is free for the next pick.
        for (std::size_t i = 0; i < picks.size(); ++i)
            picks[i].Copy->GetNode().SetParent(_mergePopupItemSlots[i], false);
    }
    _mergePopupMergeButton->SetInteractable(false);
}

void MetaEquipmentScreen::Merge() {
    // Needs three picks, and at() throws with fewer. The button is enabled only then.
    const std::vector<Pick> picks = _mergePopupSelectedUiGears;
    UIGear& first = *picks.at(0).Picked;
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    account.MergeGear(*first.Item(), *picks.at(1).Picked->Item(), *picks.at(2).Picked->Item());
    for (const Pick& consumed : picks | std::views::drop(1)) {
        // Taken off the candidates before it is destroyed, because the loops over _uiGears use
        // each entry without a check.
        std::erase(_uiGears, consumed.Picked);
        consumed.Picked->GetNode().DestroyNow();
    }
    // The first gear is the one that remains, so its thumbnail stays and shows the result.
    first.RefreshItem();
    account.Save();

    // Drops the three copies and unlocks the remaining candidates.
    MergePopupDeselectGear(first);
    // Picked again, so that the locks show what it can be merged with next.
    if (first.Item()->Rarity() != Rarity::Legendary) return MergePopupSelectGear(first);
    // A Legendary result cannot be merged further and leaves the popup.
    first.GetNode().SetParent(_gearsContainer, false);
    std::erase(_uiGears, Ref(&first));
}

void MetaEquipmentScreen::CloseMergePopup() {
    // Taking back the first pick takes back the others too.
    if (!_mergePopupSelectedUiGears.empty()) MergePopupDeselectGear(*_mergePopupSelectedUiGears.front().Picked);
    for (UIGear* candidate : std::exchange(_uiGears, {})) candidate->GetNode().SetParent(_gearsContainer, false);
    _mergePopup->Hide();
    Meta::Instance().SetPagination(true);
    // Comes last, once the thumbnails are back in the list: it puts worn ones on their holders and
    // replaces the popup's click handlers with the page's.
    Refresh();
}

}  // namespace meta
