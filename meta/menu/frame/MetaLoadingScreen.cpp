/*
 * While the screen is shown, one routine keeps cycling the dots after the loading text; showing it
 * again stops the old routine first, so two never write in turn.
 */
#include "meta/menu/frame/MetaLoadingScreen.h"

#include "engine/canvas/text/Label.h"

namespace meta {

using namespace engine;

void MetaLoadingScreen::Describe(Type<MetaLoadingScreen>& type) {
    type.Base<UIBlurPopup>();
    type.Field("_text", &MetaLoadingScreen::_text).Required();
}

void MetaLoadingScreen::OnShown() {
    _dots.Stop();
    _dots = StartRoutine(CountDots());
}

Routine MetaLoadingScreen::CountDots() {
    constexpr std::string_view Text = "Loading...";
    constexpr float DotTime = 0.3f;
    while (IsEnabled()) {
        // The lengths run from 7 to 10, which gives no dot up to three. The upper bound is
        // inclusive, or the third dot would be missing.
        for (std::size_t length = Text.find('.'); length <= Text.size(); ++length) {
            _text->SetText(std::string(Text.substr(0, length)));
            co_await RealSeconds(DotTime);
        }
    }
}

}  // namespace meta
