/*
 * Draws the parts that item thumbnails share. Show picks the icon from the item's data and the
 * background and frame from its rarity, and the two setup methods switch those two images off for
 * a drop and on for a reward.
 */
#include "meta/menu/thumbnails/UIItemBase.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/textures/Sprite.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

using namespace engine;

void UIItemBase::Describe(Type<UIItemBase>& type) {
    type.Field("_icon", &UIItemBase::_icon).Required();
    type.Field("_background", &UIItemBase::_background).Required();
    type.Field("_frame", &UIItemBase::_frame).Required();
    type.Field("_button", &UIItemBase::_button).Required();
    type.Field("_selected", &UIItemBase::_selected).Required();
    type.Field("_lock", &UIItemBase::_lock).Required();
}

Sprite* UIItemBase::Icon() const {
    return _icon->Sprite();
}
void UIItemBase::SetIcon(Sprite* icon) {
    _icon->SetSprite(icon);
}
Event<>& UIItemBase::OnClick() {
    return _button->Clicked;
}
bool UIItemBase::Interactable() const {
    return _button->IsInteractable();
}
void UIItemBase::SetInteractable(bool interactable) {
    _button->SetInteractable(interactable);
}

// Null data clears the icon, and the rarity still chooses a background and frame.
void UIItemBase::Show(const ItemData* data, Rarity rarity) {
    SetIcon(data ? data->Sprite() : nullptr);
    // Without the catalogue the icon is still set, while background and frame keep their present
    // sprites.
    if (!MetaData::HasInstance()) return;
    _background->SetSprite(MetaData::Instance().ItemBackgrounds().at(static_cast<int>(rarity)));
    _frame->SetSprite(MetaData::Instance().ItemFrames().at(static_cast<int>(rarity)));
}

void UIItemBase::SetupAsDrop() {
    GetNode().GetOrAddComponent<RectTransform>().Stretch();
    _background->SetEnabled(false);
    _frame->SetEnabled(false);
}

void UIItemBase::SetupAsReward() {
    _background->SetEnabled(true);
    _frame->SetEnabled(true);
    // Takes back the enlargement that derived classes apply to drops.
    GetNode().SetLocalScale(Vec3(1));
}

}  // namespace meta
