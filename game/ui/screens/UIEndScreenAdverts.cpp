#include "engine/host/Analytics.h"
#include "game/run/Game.h"
#include "game/ui/GameUI.h"
#include "game/ui/popups/UIErrorPopup.h"
#include "game/ui/screens/UIEndScreen.h"
#include "meta/backend/Backend.h"
#include "toolkit/logging/AnalyticsHelper.h"

namespace game {

using namespace engine;
using meta::Backend;

namespace {

/// Real seconds that the spinner stays after a watched advert.
constexpr float SpinnerLinger = 1;

void SendRewardEvent(const char* event, const char* debugName, const char* reward) {
    const char* placement = Backend::AdsRewardedVideoPlacementId;
    const Value data = Value::Object(
        {{"rewarded", true}, {"network", Adverts::NetworkName}, {"placement_id", placement}, {"reward", reward}});
    toolkit::AnalyticsHelper::Send([&] { Analytics::Send(event, data); },
                                   fmt::format("{}(rewarded: true, {}, {}, {{ reward: {} }})", debugName,
                                               Adverts::NetworkName, placement, reward));
}

}  // namespace

void UIEndScreen::SendAdOffer(const char* reward) {
    SendRewardEvent("ad_offer", "AdOffer", reward);
}

void UIEndScreen::SendPostAdAction(const char* reward) {
    SendRewardEvent("post_ad_action", "PostAdAction", reward);
}

Routine UIEndScreen::RunAdverts(Action onWatched, Action onCancelled) {
    const Ref<UIErrorPopup> errorPopup = GameUI::Instance().ErrorPopup();
    while (true) {
        bool watched = false;
        const Completion<bool> retry;
        co_await DisplayRewardedVideoCoroutine([&](bool success) {
            watched = success;
            if (success) return (this->*onWatched)();
            errorPopup->Show("Ad loading failed", [retry](bool answer) { retry.Set(answer); });
        });
        if (watched) co_return;

        const bool retries = co_await retry.Result();
        if (!retries && onCancelled) (this->*onCancelled)();
        // Until then the popup could not show the next failure.
        co_await errorPopup->WaitForHiddenCoroutine();
        if (!retries) co_return;
    }
}

Routine UIEndScreen::DisplayRewardedVideoCoroutine(AdvertCallback callback) {
    const Ref<UIBlurPopup> spinner = GameUI::Instance().Spinner();
    spinner->Show();
    const bool success = co_await Backend::Instance().ShowRewardedVideoAd();
    callback(success);
    if (success) {
        Game::Instance().SetPlayerAdsWatched(Game::Instance().PlayerAdsWatched() + 1);
        co_await RealSeconds(SpinnerLinger);
    }
    spinner->Hide();
}

}  // namespace game
