/*
 * Draws the page from the account and draws it again whenever the account changes. OnEnable
 * subscribes to the account's Changed event and OnDisable ends that; in between, each event runs
 * Refresh, which refills the thumbnails, sorts them and then works out the stats. A click on a
 * thumbnail stores it in _selectedItem, and the popups read their item from there. Equip and
 * Unequip leave the widgets alone: they change the account and save it, and the new look comes
 * back through Refresh.
 */
#include "meta/menu/equipment/MetaEquipmentScreen.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/run/GameSettings.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "game/ui/popups/UILocalPopup.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/menu/equipment/UIDragRotate.h"
#include "meta/menu/frame/UITodoMarker.h"
#include "meta/menu/thumbnails/UIGear.h"
#include "meta/menu/thumbnails/UIResource.h"

namespace meta {

using namespace engine;
using game::GameSettings;

namespace {

constexpr int PreviewPixels = 1024, WeakPreviewPixels = 512;
/// Of the screen's width. In a small window, more pixels than this would not show.
constexpr float MostPreviewShare = 1.1f;

/// Exactly `count` thumbnails under the container: those that are there, then new ones.
template <class Thumbnail>
std::vector<Thumbnail*> Provide(Node& container, Thumbnail& stored, std::size_t count) {
    // Only the difference is made or destroyed: with five thumbnails there and three wanted, the
    // last two go and the first three are reused.
    std::vector<Thumbnail*> thumbnails = container.GetComponentsInChildren<Thumbnail>();
    while (thumbnails.size() < count) thumbnails.push_back(&Instantiate(stored, {.Parent = &container}));
    // At once, since the page may be rebuilt again in this frame.
    for (; thumbnails.size() > count; thumbnails.pop_back()) thumbnails.back()->GetNode().DestroyNow();
    return thumbnails;
}

// The header goes with its list, so no title stands over nothing. Surplus thumbnails must be
// destroyed by now, as the children are counted at once.
void HideWhenEmpty(Node& container, Node& header) {
    container.SetActive(container.ChildCount() > 0);
    header.SetActive(container.ChildCount() > 0);
}

// In these orders, a key that is taken from the other gear puts the higher value first.
bool ByRarity(const Gear& a, const Gear& b) {
    // Rarity descending, type ascending, level descending, name ascending. For two gears alike in
    // rarity and type at levels 7 and 3, the swapped keys compare 3 < 7, so level 7 comes first.
    return std::tuple(b.Rarity(), a.Data()->Type(), b.Level(), a.Data()->Name()) <
           std::tuple(a.Rarity(), b.Data()->Type(), a.Level(), b.Data()->Name());
}

bool ByType(const Gear& a, const Gear& b) {
    // Within one type the type key of ByRarity ties, which leaves rarity, level and name to
    // decide.
    return a.Data()->Type() != b.Data()->Type() ? a.Data()->Type() < b.Data()->Type() : ByRarity(a, b);
}

bool ByDate(const Gear& a, const Gear& b) {
    // No date is read: the higher id comes first, so id 12 stands before id 9.
    return a.Id() > b.Id();
}

}  // namespace

// Only handlers that suit whichever gear is shown are added here, once. Those bound to one gear
// are cleared and added again each time their popup is filled.
void MetaEquipmentScreen::OnCreate() {
    const bool isWeak = GameSettings::Instance().SpecLevel() <= GameSettings::SpecLevelType::Low;
    // A window 800 wide allows 800 * 1.1 = 880 pixels: a normal device takes 880, a weak one stays
    // at 512.
    const int side =
        std::min(isWeak ? WeakPreviewPixels : PreviewPixels, RoundToInt(Screen::Size().x * MostPreviewShare));
    PreviewTexture()->Resize(side, side);
    ExplainOnClick(*_statsAttackButton, "Average Damage per Second");
    ExplainOnClick(*_statsHPButton, "Health at game start");

    _mergeButton->Clicked.Add(this, &MetaEquipmentScreen::OpenMergePopup);
    _mergePopupMergeButton->Clicked.Add(this, &MetaEquipmentScreen::Merge);
    _mergePopupBackButton->Clicked.Add(this, &MetaEquipmentScreen::CloseMergePopup);
    _gearDetailRecycleButton->Clicked.Add(this, &MetaEquipmentScreen::OpenRecyclePopup);
}

// The handler keeps the bare pointer, so the description must live as long as the button's
// handler. String literals do.
void MetaEquipmentScreen::ExplainOnClick(Button& button, const char* description) {
    button.Clicked.Add(this, [this, &button, description] {
        _statsPopup->SetDescription(description);
        _statsPopup->Show(button.GetNode());
    });
}

// Null without a preview, without a RawImage below it, or when that image shows another kind of
// texture.
RenderTexture* MetaEquipmentScreen::PreviewTexture() const {
    const auto* image = _preview ? _preview->GetComponentInChildren<RawImage>(Search::All) : nullptr;
    return image ? dynamic_cast<RenderTexture*>(image->Texture()) : nullptr;
}

void MetaEquipmentScreen::OnDestroy() {
    // The texture is an asset, and outlives the page.
    RenderTexture* texture = PreviewTexture();
    if (!texture) return;
    texture->Release();
    // Undoes the size that OnCreate chose, or the asset would stay at, say, 512 pixels after the
    // page is gone.
    texture->Resize(PreviewPixels, PreviewPixels);
}

void MetaEquipmentScreen::OnEnable() {
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    game::GameCharacter& character = account.PlayerCharacter();
    // Refresh reads the DPS from this same PlayerInfo, so the reset has to come before it.
    game::PlayerInfo::From(&character)->ResetStats();
    character.GetNode().SetActive(true);
    _preview->SetTarget(&character.GetNode());
    // Called by hand, because changes made while the page was disabled did not reach it.
    Refresh();
    account.Changed.Add(this, &MetaEquipmentScreen::PlayerAccountChanged);
}

void MetaEquipmentScreen::OnDisable() {
    ClosePopups(false);
    // Meta may be gone before the page is, and then there is no account left to unsubscribe from.
    if (!Meta::HasInstance()) return;
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    if (account.HasPlayer()) account.PlayerCharacter().GetNode().SetActive(false);
    account.Changed.Remove(this, &MetaEquipmentScreen::PlayerAccountChanged);
}

void MetaEquipmentScreen::OnDisplay() {
    MetaScreen::OnDisplay();
    // The preview camera follows OnDisplay and OnHidden, not OnEnable and OnDisable, which handle
    // the character and the subscription.
    _playerRenderCamera->SetEnabled(true);
}

void MetaEquipmentScreen::OnHidden() {
    MetaScreen::OnHidden();
    _playerRenderCamera->SetEnabled(false);
}

// The order matters. Thumbnails get their gear by account index, which undoes the sorting, so
// SortEquipment has to follow RefreshEquipment.
void MetaEquipmentScreen::Refresh() {
    RefreshEquipment();
    RefreshResources();
    SortEquipment(_sortType);
    UITodoMarker::SetActive("Equipment/Refine", CanMerge());

    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    // Must precede the reading of DPS and health below, which are to show the gear now worn.
    account.PreviewPlayer();
    game::GameCharacter& character = account.PlayerCharacter();
    const float dps = game::PlayerInfo::From(&character)->DPS();
    // An infinite or NaN DPS has no integer value and shows as 0; 12.6 shows as 13.
    _statsAttackText->SetText(std::to_string(std::isfinite(dps) ? ToInt(std::round(dps)) : 0));
    _statsHPText->SetText(std::to_string(character.Stats().ActualMaxHP()));
}

void MetaEquipmentScreen::RefreshEquipment() {
    const MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    for (const GearType slot : HeldTypes) {
        // Worn thumbnails go back to the list first, so that Provide counts them. Left on their
        // holders, they would be missed and one too many made for each. It also empties the
        // holders for the test at the end of the loop below.
        if (UIGear* held = HeldThumbnail(slot)) held->GetNode().SetParent(_gearsContainer, false);
        const std::shared_ptr<Gear> worn = account.GetEquippedGear(slot);
        UITodoMarker::SetActive(fmt::format("Equipment/{0}", EnumName(slot)), worn && account.CanUpgradeGear(*worn));
    }

    // Read before the thumbnails change their gear; afterwards the same thumbnail may show another
    // one.
    const std::shared_ptr<Gear> selected = SelectedGear();
    const std::vector<UIGear*> thumbnails = Provide(*_gearsContainer, *_uiGearPrefab, account.Gears().size());
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        UIGear* thumbnail = thumbnails[i];
        const std::shared_ptr<Gear>& gear = account.Gears()[i];
        thumbnail->SetItem(gear);
        thumbnail->GetNode().SetName(fmt::format("{}.{}", gear->DataId(), gear->Id()));
        // A reused thumbnail still has its old handler, perhaps the merge popup's, and would
        // otherwise run both.
        thumbnail->OnClick().Clear();
        thumbnail->OnClick().Add(this, [this, thumbnail] {
            _selectedItem = thumbnail;
            ShowGearDetail();
        });
        // The selection follows the gear to its new thumbnail. After a click on a resource
        // `selected` is null, matches nothing, and the selection stays.
        if (gear == selected) _selectedItem = thumbnail;

        const GearType slot = gear->Data()->Type();
        // A holder takes one gear at most, as HeldThumbnail looks at its second child alone.
        if (account.IsEquipped(*gear) && slot != GearType::Accessory && !HeldThumbnail(slot))
            thumbnail->GetNode().SetParent(&SlotToTransform(slot).GetNode(), false);
    }
    // Comes after the moves to the holders: if every gear is worn on one, the list is empty and
    // hides.
    HideWhenEmpty(*_gearsContainer, *_gearsContainerHeader);
}

void MetaEquipmentScreen::RefreshResources() {
    const auto& resources = Meta::Instance().PlayerAccount().Resources();
    const std::vector<UIResource*> thumbnails = Provide(*_resourcesContainer, *_uiResourcePrefab, resources.size());
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        UIResource* thumbnail = thumbnails[i];
        // Resource i goes to thumbnail i, so the list keeps the account's order; no sorting
        // follows.
        thumbnail->SetItem(resources[i]);
        thumbnail->GetNode().SetName(resources[i]->DataId());
        thumbnail->OnClick().Clear();
        thumbnail->OnClick().Add(this, [this, thumbnail] {
            _selectedItem = thumbnail;
            OpenResourceDetail();
        });
    }
    HideWhenEmpty(*_resourcesContainer, *_resourcesContainerHeader);
}

void MetaEquipmentScreen::SortEquipment(SortType sortType) {
    // Indexed by SortType, so the entries must stand in the order of that enum.
    constexpr std::array Orders{ByRarity, ByType, ByDate};
    Sort(_gearsContainer->GetComponentsInChildren<UIGear>(), Orders.at(static_cast<std::size_t>(sortType)));
    // Remembered so that Refresh can restore the same order after each rebuild.
    _sortType = sortType;
}

// Puts the largest groups of the same data and rarity first: three alike of a low rarity stand
// before a single gear of a higher one. Groups of equal size fall back on ByRarity.
void MetaEquipmentScreen::MergePopupSort() {
    const std::vector<UIGear*> candidates = _mergePopupEquipmentContainer->GetComponentsInChildren<UIGear>();
    std::map<std::pair<Ref<GearData>, Rarity>, int> alike;
    for (const UIGear* candidate : candidates) ++alike[{candidate->Item()->Data(), candidate->Item()->Rarity()}];
    Sort(candidates, [&](const Gear& a, const Gear& b) {
        const int likeA = alike[{a.Data(), a.Rarity()}], likeB = alike[{b.Data(), b.Rarity()}];
        return likeA != likeB ? likeA > likeB : ByRarity(a, b);
    });
}

void MetaEquipmentScreen::Sort(std::vector<UIGear*> thumbnails, const ComesFirst& comesFirst) {
    std::ranges::stable_sort(thumbnails, comesFirst, [](const UIGear* one) -> const Gear& { return *one->Item(); });
    // The parent is taken from the first thumbnail, so there must be one, and the others must
    // share that parent.
    if (thumbnails.empty()) return;
    std::vector<Node*> nodes;
    for (UIGear* thumbnail : thumbnails) nodes.push_back(&thumbnail->GetNode());
    nodes.front()->Parent()->OrderChildren(nodes);
}

RectTransform& MetaEquipmentScreen::SlotToTransform(GearType slot) const {
    // Indexed by the enum's value: Weapon, Horn, Elytra and Outfit must be 0 to 3 in this order. A
    // value beyond them throws.
    return *std::array{_weaponSlot, _hornSlot, _wingsSlot, _costumeSlot}.at(static_cast<std::size_t>(slot));
}

// The inverse of SlotToTransform, by node identity. It throws for a node that is no holder, such
// as the inventory list.
GearType MetaEquipmentScreen::TransformToSlot(const Node& holder) const {
    for (const GearType slot : HeldTypes) {
        if (&SlotToTransform(slot).GetNode() == &holder) return slot;
    }
    throw std::out_of_range(holder.Path() + " is no holder");
}

UIGear* MetaEquipmentScreen::HeldThumbnail(GearType slot) const {
    const Node& holder = SlotToTransform(slot).GetNode();
    // Child 0 is the holder's frame, so a worn gear is child 1.
    return holder.ChildCount() > 1 ? holder.Child(1).GetComponent<UIGear>() : nullptr;
}

std::shared_ptr<Gear> MetaEquipmentScreen::SelectedGear() const {
    return _selectedItem ? std::dynamic_pointer_cast<Gear>(_selectedItem->AnyItem()) : nullptr;
}

void MetaEquipmentScreen::Equip(const Gear& gear, GearType slot) {
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    account.Equip(&gear, slot);
    account.Save();
}

void MetaEquipmentScreen::Unequip(GearType slot) {
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    account.Unequip(slot);
    account.Save();
}

bool MetaEquipmentScreen::CanMerge() const {
    std::map<std::pair<Ref<GearData>, Rarity>, int> alike;
    // Counts while it walks and stops at the third gear alike. Legendary gears drop out before
    // they are counted.
    return std::ranges::any_of(Meta::Instance().PlayerAccount().Gears(), [&](const auto& gear) {
        return gear->Rarity() != Rarity::Legendary && ++alike[{gear->Data(), gear->Rarity()}] >= MergeCount;
    });
}

void MetaEquipmentScreen::ClosePopups(bool closeAll) {
    // The recycle popup opens over the gear detail. Closing it alone returns to that detail, and
    // the next call closes the rest. When it is not open, `closeAll` makes no difference.
    if (_recyclePopup->CanHide()) {
        _recyclePopup->Hide();
        if (!closeAll) return;
    }
    _gearDetail->Hide();
    _resourceDetail->Hide();
    _statsPopup->Hide();
}

}  // namespace meta
