/*
 * Shows one chest with its price and opens it on a click. SetChest stores a copy, then Initialize
 * writes what stays the same for that chest and Refresh writes what depends on the account: the
 * price's colour and whether the button works. Refresh runs again when the account changes or the
 * card is enabled.
 */
#include "meta/menu/shop/UIChest.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "toolkit/extensions/Texts.h"

namespace meta {

using namespace engine;

namespace {

constexpr Color MaterialColor{0.883f, 0.932f, 0.991f};
// Indexed by the numeric value of Rarity, so the order must follow the enum.
constexpr std::array<Color, RarityCount> RarityColors{{{0.883f, 0.932f, 0.991f},
                                                       {0.356f, 0.868f, 0.416f},
                                                       {0.207f, 0.693f, 0.934f},
                                                       {0.743f, 0.358f, 0.915f},
                                                       {0.925f, 0.769f, 0.388f}}};

void Highlight(std::string& text, const std::string& word, Color color) {
    const std::string marked = "<b><color=" + toolkit::ColorExtender::ToHEX(color) + ">" + word + "</color></b>";
    // The search resumes behind the inserted markup, which contains the word itself; starting
    // again at the same spot would never end. For the same reason the word must not be empty.
    for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + marked.size()))
        text.replace(at, word.size(), marked);
}

}  // namespace

void UIChest::Describe(Type<UIChest>& type) {
    type.Field("_title", &UIChest::_title).Required();
    type.Field("_icon", &UIChest::_icon).Required();
    type.Field("_descriptionText", &UIChest::_descriptionText).Required();
    type.Field("_priceText", &UIChest::_priceText).Required();
    type.Field("_openButton", &UIChest::_openButton).Required();
}

std::string UIChest::FormatDescription(std::string description) {
    for (int rarity = 0; rarity < RarityCount; ++rarity)
        Highlight(description, EnumName(static_cast<Rarity>(rarity)), RarityColors[rarity]);
    Highlight(description, "Materials", MaterialColor);
    return description;
}

void UIChest::OnStart() {
    _openButton->Clicked.Add(this, [this] {
        // A card that was never given a chest ignores the click.
        if (_chest) _chest->Open(Meta::Instance().PlayerAccount());
    });
    Meta::Instance().PlayerAccount().Changed.Add(this, &UIChest::PlayerAccountChanged);
}

void UIChest::PlayerAccountChanged() {
    // A hidden card can skip the change, because OnEnable refreshes it when it is shown again.
    if (GetNode().IsActiveInHierarchy()) Refresh();
}

void UIChest::SetChest(const meta::Chest& chest) {
    _chest = chest;
    Initialize();
    Refresh();
}

void UIChest::Initialize() {
    const ChestData& data = _chest->Data();
    _title->SetText(data.Title());
    _descriptionText->SetText(FormatDescription(data.Description()));
    _icon->SetSprite(data.Icon());
}

void UIChest::Refresh() {
    // OnEnable can come before SetChest.
    if (!_chest) return;
    const auto& [amount, currency] = _chest->GetCost();
    const bool canOpen = _chest->CanOpen(Meta::Instance().PlayerAccount());
    // A cost of 300 Gem reads as 300 and the Gem sprite, in red if the chest cannot be opened. For
    // Ad the number gives way to the word Free, still followed by the sprite.
    const std::string price =
        (currency == "Ad" ? "Free" : std::to_string(amount)) + "<sprite name=\"" + currency + "\">";
    _openButton->SetInteractable(canOpen);
    _priceText->SetText(canOpen ? price : "<color=red>" + price + "</color>");
}

}  // namespace meta
