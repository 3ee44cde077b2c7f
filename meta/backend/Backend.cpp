/*
 * Serves one rewarded advert request at a time and turns the advert callbacks into an awaited true
 * or false. ShowRewardedVideoAd puts a completion in _adShowingTask and starts Show, which waits
 * for the advert and shows it; OnAdvertFinished then sets the result that both routines await. The
 * listener has to be registered in OnStart for that result to arrive.
 */
#include "meta/backend/Backend.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "meta/backend/AdvertAnalytics.h"

namespace meta {

using namespace engine;

namespace {

/// The game is in no store yet.
constexpr std::string_view StoreUrl = "";

}  // namespace

void Backend::OnStart() {
    Adverts::SetListener(this);
    Adverts::Initialize(AdsGameId);
}

// A pending request is set to false, so its caller does not wait for a result that can no longer
// come. The listener is cleared only by the singleton instance, so the end of a duplicate leaves
// the registration alone.
void Backend::OnDestroy() {
    Singleton::OnDestroy();
    if (!IsNotTheSingletonInstance()) Adverts::SetListener(nullptr);
    if (_adShowingTask) _adShowingTask->Set(false);
}

bool Backend::AdsRewardedVideoAvailable() const {
    return Adverts::IsReady(AdsRewardedVideoPlacementId);
}

Task<bool> Backend::ShowRewardedVideoAd() {
    if (_adShowingTask) {
        Log::Error("Couldn't show RewardedVideo ad: ad ongoing");
        co_return false;
    }
    if (!Application::IsInternetReachable()) {
        Log::Warning("Couldn't show RewardedVideo ad: not connected to internet");
        co_return false;
    }
    // The field marks the request as ongoing before Show starts; the copy stays usable after Show
    // has reset the field.
    const Completion<bool> watched = _adShowingTask.emplace();
    Routines::StartUnbound(*this, Show(watched));
    co_return co_await watched.Result();
}

Routine Backend::Show(Completion<bool> watched) {
    // With a delay of 10, a wait begun at second 100 gives up at 110. Readiness is asked again
    // after the loop, which ends on success and on timeout alike.
    const double deadline = Time::PreciseRealNow() + AdsTimeoutDelay;
    while (!AdsRewardedVideoAvailable() && Time::PreciseRealNow() < deadline) co_await NextFrame();

    if (AdsRewardedVideoAvailable()) {
        SendAdvertEvent(AdvertEvent::Start, AdsRewardedVideoPlacementId);
        Adverts::Show(AdsRewardedVideoPlacementId);
        co_await watched.Result();
    } else {
        Log::Error("Couldn't show RewardedVideo ad: timeout");
        watched.Set(false);
    }
    // Reached after a result and after a timeout; until then a further request answers false.
    _adShowingTask.reset();
}

void Backend::OpenStorePage() {
    StoreUrl.empty() ? Log::Error("Store URL is not known on this plateform") : Application::OpenURL(StoreUrl);
}

void Backend::OnAdvertReady(const std::string& placement) {
    Log::Info("Ad ready: {0}", placement);
}
void Backend::OnAdvertError(const std::string& message) {
    Log::Error("Ad error: {0}", message);
}
void Backend::OnAdvertStarted(const std::string& placement) {
    Log::Info("Ad {0} started by user", placement);
}

void Backend::OnAdvertFinished(const std::string& placement, ShowResult result) {
    if (result == ShowResult::Finished) {
        Log::Info("Ad '{0}' finished", placement);
        SendAdvertEvent(AdvertEvent::Complete, placement);
    } else if (result == ShowResult::Skipped) {
        Log::Info("Ad '{0}' skipped", placement);
    } else if (result == ShowResult::Failed) {
        Log::Error("Ad '{0}' did not finish due to an error", placement);
    } else {
        Log::Warning("Ad '{0}' incorrect ShowResult value: {1}", placement, static_cast<int>(result));
    }
    // Skipped, failed and unknown results all count as not watched. The check covers a result that
    // comes while no request is pending.
    if (_adShowingTask) _adShowingTask->Set(result == ShowResult::Finished);
}

}  // namespace meta
