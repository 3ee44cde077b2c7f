/*
 * Fills the popups for one gear or one resource and carries out upgrading and recycling. The item
 * comes from _selectedItem, which the click on a thumbnail sets before these methods run. Each
 * popup is filled first and shown afterwards, and buttons that act on one gear get a new handler
 * at each filling. Upgrade and Recycle change the account, then save it, which redraws the page
 * behind the popup.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/textures/Sprite.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "meta/Meta.h"
#include "meta/MetaAnalytics.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "meta/menu/equipment/MetaEquipmentScreen.h"
#include "meta/menu/thumbnails/UIGear.h"
#include "meta/menu/thumbnails/UIResource.h"
#include "toolkit/ui/UIUtils.h"

namespace meta {

using namespace engine;

namespace {

struct RarityLook {
    Color Glow, Banner;
};

// Indexed by the rarity's value, so the rows must follow the enum's order. The size comes from
// RarityCount: a rarity added without a row still compiles, and gets a default look.
constexpr std::array<RarityLook, RarityCount> RarityLooks{{
    {{0.12f, 0.17f, 0.35f}, {0.373f, 0.408f, 0.455f}},
    {{0, 0.27f, 0}, {0.263f, 0.576f, 0.298f}},
    {{0, 0.24f, 0.47f}, {0.129f, 0.357f, 0.706f}},
    {{0.38f, 0, 0.36f}, {0.49f, 0.227f, 0.612f}},
    {{0.49f, 0.26f, 0}, {0.773f, 0.598f, 0.165f}},
}};

constexpr std::string_view NoDescription =
    "Weird, this item seems to have no description.\nMaybe someone will add one in the future.";

}  // namespace

void MetaEquipmentScreen::ShowGearDetail() {
    // Closes a resource detail or stats popup that is still open, so that they do not overlap.
    ClosePopups(false);
    RefreshGearDetail();
    _gearDetail->Show();
}

void MetaEquipmentScreen::RefreshGearDetail() {
    // Needs a gear as the selection, which the callers ensure: ShowGearDetail runs from a gear's
    // click, and Upgrade from the popup that this fills.
    const std::shared_ptr<Gear> gear = SelectedGear();
    const GearData& data = *gear->Data();
    const RarityLook& look = RarityLooks.at(static_cast<std::size_t>(gear->Rarity()));
    _gearDetailTitle->SetText(data.DisplayedName());
    _gearDetailRarity->SetText(ToUpper(EnumName(gear->Rarity())));
    _gearDetailRarityGlow->SetColor(look.Glow);
    _gearDetailRarityBanner->SetColor(look.Banner);
    _gearDetailLevel->SetText(fmt::format("LV.{0}/{1}", gear->Level(), gear->MaxLevel()));
    _gearDetailDescription->SetText(data.Description().empty() ? NoDescription : data.Description());
    _gearDetailUIGear->SetItem(gear);
    // A worn gear has to be taken off before it can be recycled.
    _gearDetailRecycleButton->SetInteractable(!Meta::Instance().PlayerAccount().IsEquipped(*gear));

    RefreshGearStats(*gear);
    RefreshEquipButton(gear);
    RefreshUpgradeButton(gear);
}

void MetaEquipmentScreen::RefreshGearStats(const Gear& gear) {
    // The old rows last until the frame's end, and would stretch the window for that long.
    for (Node* row : _gearDetailItemTemplate->Parent()->Children()) row->SetActive(false);
    // The icon and the two labels belong to the template row; the callback gets each row's own
    // counterparts and one stat line.
    toolkit::UIUtils::RefreshList(*_gearDetailItemTemplate, gear.GetStatsUIInfos(), *_gearDetailItemIcon,
                                  *_gearDetailItemText, *_gearDetailItemValue,
                                  [](Image& icon, Label& text, Label& value, const StatLine& line, int) {
                                      icon.SetSprite(line.Icon);
                                      text.SetText(line.Label);
                                      value.SetText(line.Text);
                                  });
}

void MetaEquipmentScreen::RefreshEquipButton(const std::shared_ptr<Gear>& gear) {
    const bool isWorn = Meta::Instance().PlayerAccount().IsEquipped(*gear);
    GearType slot = gear->Data()->Type();
    // A worn gear's slot is read from the holder that its thumbnail sits on. The selection must
    // therefore be the page's own thumbnail; one in the list would make TransformToSlot throw. An
    // accessory has no holder and keeps its type as the slot.
    if (isWorn && slot != GearType::Accessory)
        slot = TransformToSlot(*dynamic_cast<UIGear&>(*_selectedItem).GetNode().Parent());
    _gearDetailEquipButtonText->SetText(isWorn ? "Unequip" : "Equip");
    // The vorbex cannot fight without weapon, horn and elytra: they can only be replaced.
    _gearDetailEquipButton->SetInteractable(!isWorn || slot == GearType::Outfit || slot == GearType::Accessory);
    // One button serves every gear, so the handler for the one shown before has to go.
    _gearDetailEquipButton->Clicked.Clear();
    // The handler holds the shared pointer, which keeps the gear alive until the button is filled
    // again. Whether it is worn is fixed here, not looked up at the click.
    _gearDetailEquipButton->Clicked.Add(this, [this, gear, isWorn, slot] {
        isWorn ? Unequip(slot) : Equip(*gear, slot);
        ClosePopups(false);
    });
}

void MetaEquipmentScreen::RefreshUpgradeButton(const std::shared_ptr<Gear>& gear) {
    const MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    const MetaData::GearCosts costs = MetaData::Instance().GetGearCosts(*gear);
    MetaPlayerAccount::GearValidation met;
    // Also fills `met` with the single conditions, from which the texts below show what is
    // lacking. It has to run before them.
    _gearDetailUpgradeButton->SetInteractable(account.CanUpgradeGear(*gear, &met));
    _gearDetailUpgradeButton->Clicked.Clear();
    _gearDetailUpgradeButton->Clicked.Add(this, [this, gear] { Upgrade(*gear); });

    // Null when the account has none of this material, which counts as 0.
    const std::shared_ptr<Resource> material = account.GetResource(costs.Material);
    const int owned = material ? material->Amount() : 0;
    // At the highest level there is nothing left to pay for, so the cost line disappears and the
    // button says so instead.
    _gearDetailResourceCost->GetNode().SetActive(met.IsBelowMaxLevel);
    // With 3 owned of 10 needed, the line reads 3/10 with the 10 in red.
    _gearDetailResourceCost->SetText(met.HasMaterial
                                         ? fmt::format("Materials: {0}/{1}", owned, costs.Amount)
                                         : fmt::format("Materials: {0}/<color=red>{1}</color>", owned, costs.Amount));

    const std::string price =
        fmt::format("{0}{1} <sprite name=\"Gold\">", met.HasGold ? "" : "<color=red>", costs.Gold);
    _gearDetailUpgradeButtonText->SetText("Upgrade\n" + (met.IsBelowMaxLevel ? price : "<size=80%>level max"));
}

void MetaEquipmentScreen::Upgrade(Gear& gear) {
    // Reported before the upgrade, so the level sent is the one the gear had until now. Upgrades
    // in the tutorial are not reported.
    if (!Meta::Instance().IsMetaTutorial()) MetaAnalytics::GearUpgrade(gear.DataId(), gear.Level());
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    account.UpgradeGear(gear);
    account.Save();
    // The save redraws the page but not this popup. By now the selection points at the gear's
    // current thumbnail again, so the popup can be refilled from it.
    RefreshGearDetail();
}

void MetaEquipmentScreen::OpenResourceDetail() {
    ClosePopups(false);
    // Runs only from a resource thumbnail's click, which has just made it the selection, so the
    // cast finds a Resource.
    const auto resource = std::dynamic_pointer_cast<Resource>(_selectedItem->AnyItem());
    _resourceDetailTitle->SetText(resource->Data()->DisplayedName());
    _resourceDetailDescription->SetText(resource->Data()->Description());
    _resourceDetailUIResource->SetItem(resource);
    _resourceDetail->Show();
}

void MetaEquipmentScreen::OpenRecyclePopup() {
    const std::shared_ptr<Gear> gear = SelectedGear();
    // The selection is no gear when a resource was clicked last.
    if (!gear) return;
    const MetaData::GearCosts refund = MetaData::Instance().GetGearCosts(*gear);
    _recyclePopupGear->SetItem(gear);
    _recyclePopupGear->SetLevelIsDisplayed(false);
    // A Resource of amount 0, made only for its picture. The amount is hidden on the thumbnail and
    // written in the label instead.
    _recyclePopupResource->SetItem(std::make_shared<Resource>(*refund.Material, 0));
    _recyclePopupResource->SetAmountIsDisplayed(false);
    _recyclePopupResourceText->SetText(std::to_string(refund.Amount));
    _recyclePopupGoldText->SetText(std::to_string(refund.Gold));
    // Without this, one confirmation would also run the handlers of gears shown here earlier.
    _recyclePopupButton->Clicked.Clear();
    _recyclePopupButton->Clicked.Add(this, [this, gear] { Recycle(*gear); });
    _recyclePopup->Show();
}

/// Pays what the gear's next level would cost.
void MetaEquipmentScreen::Recycle(const Gear& gear) {
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    // Pays once only: after a first click the account no longer has the gear, and a second click
    // ends here.
    if (!account.Contains(&gear)) return;
    // Worked out anew at the click, and before the gear leaves the account.
    const MetaData::GearCosts refund = MetaData::Instance().GetGearCosts(gear);
    account.AddGold(refund.Gold);
    account.AddResource(*refund.Material, refund.Amount);
    account.RemoveGear(gear);
    account.Save();
    // Closes the gear detail below as well, as the gear it shows is gone.
    ClosePopups(true);
}

}  // namespace meta
