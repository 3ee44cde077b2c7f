/*
 * Fills a gear thumbnail and dresses it for a drop or a reward. Setting an item goes through
 * UIItem's refresh, which draws the common parts first and then calls OnRefreshItem for the level,
 * type icon and weapon sprite. The drop setup reads that item and the icon left by the refresh, so
 * the item has to be set first.
 */
#include "meta/menu/thumbnails/UIGear.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/graphics/GraphicShadow.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/textures/Sprite.h"
#include "game/run/GameData.h"
#include "meta/catalogue/MetaData.h"
#include "meta/items/WeaponData.h"
#include "toolkit/audio/Audio.h"

namespace meta {

using namespace engine;

namespace {

constexpr float OutfitDropScale = 1.8f;
// Indexed by the rarity's number; Common is clear, so its glow is active but not seen. Byte
// channels are scaled to the range 0 to 1, so 219 becomes about 0.86.
constexpr std::array<Color, RarityCount> GlowColors{
    Color::Clear, Color{74, 219, 22, 255} * (1.f / 255), Color{15, 204, 255, 255} * (1.f / 255),
    Color{135, 13, 255, 255} * (1.f / 255), Color{255, 201, 0, 255} * (1.f / 255)};

}  // namespace

void UIGear::Describe(Type<UIGear>& type) {
    type.Base<UIItemBase>();
    type.Field("_level", &UIGear::_level).Required();
    type.Field("_rarityGlow", &UIGear::_rarityGlow);
    type.Field("_gearType", &UIGear::_gearType).Required();
    type.Field("_gearTypeIcon", &UIGear::_gearTypeIcon).Required();
    type.Field("_uncommonDropSFX", &UIGear::_uncommonDropSFX);
    type.Field("_rareDropSFX", &UIGear::_rareDropSFX);
}

bool UIGear::LevelIsDisplayed() const {
    return _level->IsEnabled();
}
void UIGear::SetLevelIsDisplayed(bool displayed) {
    _level->SetEnabled(displayed);
}

void UIGear::OnRefreshItem(const Gear& gear) {
    _level->SetText("LV." + std::to_string(gear.Level()));
    _gearTypeIcon->SetSprite(MetaData::Instance().GearTypeIcons().at(static_cast<int>(gear.Data()->Type())));
    // Replaces the icon that Show took from the data, since a weapon's sprite depends on its
    // rarity.
    if (const auto* weapon = dynamic_cast<WeaponData*>(gear.Data())) SetIcon(weapon->GetSprite(gear.Rarity()));
}

void UIGear::SetupAsDrop() {
    UIItem::SetupAsDrop();
    GetNode().SetLocalScale(Vec3(Item()->Data()->Type() == GearType::Outfit ? OutfitDropScale : DropScale));
    SetLevelIsDisplayed(false);
    _gearType->SetActive(false);
    if (!_rarityGlow) return;

    const Rarity rarity = Item()->Rarity();
    const Color glow = GlowColors.at(static_cast<int>(rarity));
    _rarityGlow->SetTexture(Icon());
    _rarityGlow->SetColor(glow);
    if (auto* outline = _rarityGlow->GetComponent<GraphicShadow>()) outline->SetColor(glow);
    _rarityGlow->GetNode().SetActive(true);
    // Common gear ends here without a sound; Uncommon has its own clip, and the rarities above it
    // share the rare one.
    if (rarity == Rarity::Common) return;
    toolkit::Audio::Instance().PlayOneShot(game::GameData::Instance().UISFXMixerGroup(),
                                           rarity == Rarity::Uncommon ? _uncommonDropSFX : _rareDropSFX);
}

void UIGear::SetupAsReward() {
    UIItem::SetupAsReward();
    SetLevelIsDisplayed(false);
    _gearType->SetActive(true);
    // Undoes a drop setup on the same thumbnail; the glow is optional.
    if (_rarityGlow) _rarityGlow->GetNode().SetActive(false);
}

}  // namespace meta
