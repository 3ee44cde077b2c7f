/*
 * Wires the popup's rate button to a handler that opens the store page and then closes the popup.
 */
#include "meta/menu/world/MetaAllChaptersCompletedPopup.h"

#include "engine/canvas/controls/Button.h"
#include "meta/backend/Backend.h"

namespace meta {

void MetaAllChaptersCompletedPopup::Describe(engine::Type<MetaAllChaptersCompletedPopup>& type) {
    type.Base<UIBlurPopup>();
    type.Field("_rateButton", &MetaAllChaptersCompletedPopup::_rateButton).Required();
}

void MetaAllChaptersCompletedPopup::OnCreate() {
    UIBlurPopup::OnCreate();
    // Connected on creation, not on showing, so reopening the popup adds no second handler.
    _rateButton->Clicked.Add(this, &MetaAllChaptersCompletedPopup::GoToStorePage);
}

void MetaAllChaptersCompletedPopup::GoToStorePage() {
    Backend::Instance().OpenStorePage();
    Hide();
}

}  // namespace meta
