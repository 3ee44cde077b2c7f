/*
 * Plays rewarded adverts for both the revive and the doubled gold. RunAdverts repeats the attempt
 * until an advert is watched or the player declines a retry, and calls the matching member
 * function. DisplayRewardedVideoCoroutine does one advert under the spinner and reports its
 * success through a callback.
 */
#include "game/run/Game.h"
#include "game/ui/GameUI.h"
#include "game/ui/popups/UIErrorPopup.h"
#include "game/ui/screens/UIEndScreen.h"
#include "meta/backend/AdvertAnalytics.h"
#include "meta/backend/Backend.h"

namespace game {

using namespace engine;
using meta::Backend;

namespace {

/// Real seconds that the spinner stays after a watched advert.
constexpr float SpinnerLinger = 1;

}  // namespace

void UIEndScreen::SendAdOffer(const char* reward) {
    SendAdvertEvent(meta::AdvertEvent::Offer, Backend::AdsRewardedVideoPlacementId, reward);
}

void UIEndScreen::SendPostAdAction(const char* reward) {
    SendAdvertEvent(meta::AdvertEvent::PostAction, Backend::AdsRewardedVideoPlacementId, reward);
}

Routine UIEndScreen::RunAdverts(Action onWatched, Action onCancelled) {
    const Ref<UIErrorPopup> errorPopup = GameUI::Instance().ErrorPopup();
    while (true) {
        bool watched = false;
        // Made anew in each round, since it carries the answer to one error popup. The popup's
        // callback holds its own copy.
        const Completion<bool> retry;
        // Capturing locals by reference works because this routine is awaited to its end before
        // they go out of scope.
        co_await DisplayRewardedVideoCoroutine([&](bool success) {
            watched = success;
            if (success) return (this->*onWatched)();
            errorPopup->Show("Ad loading failed", [retry](bool answer) { retry.Set(answer); });
        });
        if (watched) co_return;

        const bool retries = co_await retry.Result();
        // The callback may be null, as it is for the doubled gold, where there is no countdown to
        // resume.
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
    // The reward is applied before the spinner's linger, so what it changes on screen starts
    // behind the spinner.
    callback(success);
    if (success) {
        Game::Instance().SetPlayerAdsWatched(Game::Instance().PlayerAdsWatched() + 1);
        co_await RealSeconds(SpinnerLinger);
    }
    spinner->Hide();
}

}  // namespace game
