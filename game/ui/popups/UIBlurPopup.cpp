/*
 * Switches the current BlurScreen on as the popup starts to show and off as it starts to hide, if
 * the popup asks for a blurred background.
 */
#include "game/ui/popups/UIBlurPopup.h"

#include "game/ui/popups/BlurScreen.h"

namespace game {

void UIBlurPopup::Describe(engine::Type<UIBlurPopup>& type) {
    type.Base<UIPopup>();
    type.Field("_blurBackground", &UIBlurPopup::_blurBackground);
    type.Field("_blurIntensity", &UIBlurPopup::_blurIntensity).AtLeast(0);
    type.Field("_blurColor", &UIBlurPopup::_blurColor);
}

void UIBlurPopup::OnShowing() {
    // Without a living BlurScreen the popup simply shows with no blur.
    if (_blurBackground && BlurScreen::Current()) BlurScreen::Current()->Show(_blurColor, _blurIntensity);
}

void UIBlurPopup::OnHiding() {
    if (_blurBackground && BlurScreen::Current()) BlurScreen::Current()->SetEnabled(false);
}

}  // namespace game
