/*
 * Adds an amount label to the item thumbnail, hidden on a drop and shown on a reward.
 */
#include "meta/menu/thumbnails/UIResource.h"

#include "engine/canvas/text/Label.h"

namespace meta {

void UIResource::Describe(engine::Type<UIResource>& type) {
    type.Base<UIItemBase>();
    type.Field("_amount", &UIResource::_amount).Required();
}

bool UIResource::AmountIsDisplayed() const {
    return _amount->IsEnabled();
}
void UIResource::SetAmountIsDisplayed(bool displayed) {
    _amount->SetEnabled(displayed);
}

void UIResource::OnRefreshItem(const Resource& resource) {
    // Caps the text: 99 is shown as "99", 100 and above as "99+".
    _amount->SetText(resource.Amount() >= 100 ? "99+" : std::to_string(resource.Amount()));
}

void UIResource::SetupAsDrop() {
    UIItem::SetupAsDrop();
    // The base setup sets no scale, so it is done here.
    GetNode().SetLocalScale(engine::Vec3(DropScale));
    SetAmountIsDisplayed(false);
}

void UIResource::SetupAsReward() {
    UIItem::SetupAsReward();
    SetAmountIsDisplayed(true);
}

}  // namespace meta
