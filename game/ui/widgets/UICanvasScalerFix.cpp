/*
 * Picks the scaler's match value from the screen's shape, at creation and whenever Fix is called;
 * in another match mode it only logs a warning.
 */
#include "game/ui/widgets/UICanvasScalerFix.h"

#include "engine/canvas/CanvasScaler.h"
#include "engine/host/Screen.h"

namespace game {

using namespace engine;

void UICanvasScalerFix::Describe(Type<UICanvasScalerFix>& type) {
    type.Requires<CanvasScaler>();
}

void UICanvasScalerFix::Fix() {
    CanvasScaler& scaler = *GetComponent<CanvasScaler>();
    if (scaler.MatchMode() != ScreenMatchMode::MatchWidthOrHeight) {
        return Log::Warning("CanvasScaler doesn't need to have component \"{0}\", remove it.", "UICanvasScalerFix");
    }
    // 0 matches the width and 1 the height: a screen 1080 wide and 2400 high has 2.22 and gets 0,
    // while one 1920 high has 1.78 and gets 1.
    scaler.SetMatch(Screen::Size().y / Screen::Size().x > ScreenRatioThreshold ? 0 : 1);
}

}  // namespace game
