/*
 * Shows a message with two buttons and passes the choice to the caller's callback. Both buttons
 * lead to Answer, which reports true for retry and false for cancel, and then hides the popup.
 */
#include "game/ui/popups/UIErrorPopup.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"

namespace game {

using namespace engine;

void UIErrorPopup::Describe(Type<UIErrorPopup>& type) {
    type.Base<UIBlurPopup>();
    type.Field("_message", &UIErrorPopup::_message).Required();
    type.Field("_retryButton", &UIErrorPopup::_retryButton).Required();
    type.Field("_cancelButton", &UIErrorPopup::_cancelButton).Required();
}

void UIErrorPopup::OnCreate() {
    UIBlurPopup::OnCreate();
    _retryButton->Clicked.Add(this, [this] { Answer(true); });
    _cancelButton->Clicked.Add(this, [this] { Answer(false); });
}

void UIErrorPopup::Show(std::string_view message, Callback callback) {
    _message->SetText(message);
    _callback = std::move(callback);
    UIBlurPopup::Show();
}

void UIErrorPopup::Show() {
    throw std::logic_error("Not supported: an error popup is shown with a message and a callback");
}

void UIErrorPopup::Answer(bool retry) {
    // The callback is taken out before it is called, so a second tap during hiding finds none and
    // is not reported again. An empty callback is allowed: the popup then just hides.
    if (const Callback callback = std::exchange(_callback, nullptr)) callback(retry);
    Hide();
}

}  // namespace game
