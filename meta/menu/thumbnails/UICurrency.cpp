/*
 * Writes a whole-number amount to a label, and shows the label, background and frame together or
 * not at all.
 */
#include "meta/menu/thumbnails/UICurrency.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"

namespace meta {

using namespace engine;

void UICurrency::Describe(Type<UICurrency>& type) {
    type.Field("_id", &UICurrency::_id).Required();
    type.Field("_amountText", &UICurrency::_amountText).Required();
    type.Field("_background", &UICurrency::_background).Required();
    type.Field("_frame", &UICurrency::_frame).Required();
    type.Field("_button", &UICurrency::_button).Required();
}

void UICurrency::SetAmount(int amount) {
    _amount = amount;
    Refresh();
}

void UICurrency::Refresh() {
    _amountText->SetText(std::to_string(_amount));
}

// Stretches to fill the parent, adding a RectTransform if the node lacks one, and hides the amount
// along with the background and frame.
void UICurrency::SetupAsDrop() {
    GetNode().GetOrAddComponent<RectTransform>().Stretch();
    SetFramed(false);
}

void UICurrency::SetFramed(bool framed) {
    _background->SetActive(framed);
    _frame->SetActive(framed);
    _amountText->SetEnabled(framed);
}

}  // namespace meta
