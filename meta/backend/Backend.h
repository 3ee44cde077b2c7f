#pragma once

#include "engine/host/adverts/Adverts.h"
#include "engine/scene/Completion.h"
#include "toolkit/services/Singleton.h"

namespace meta {

/// Shows rewarded adverts, one at a time, and opens the store page. It lives for the rest of the process.
class Backend : public toolkit::Singleton<Backend>, public engine::IAdvertListener {
public:
    static constexpr toolkit::SingletonOptionsAttribute Options{"BACKEND", true};

    static constexpr const char* AdsGameId = "vorbex";
    static constexpr const char* AdsRewardedVideoPlacementId = engine::Adverts::RewardedPlacement;
    /// Real seconds to wait for an advert to be ready.
    static constexpr float AdsTimeoutDelay = 10;

    bool AdsRewardedVideoAvailable() const;
    /// True only when the advert was watched to the end. The advert goes on if the awaiting routine ends.
    engine::Task<bool> ShowRewardedVideoAd();
    void OpenStorePage();

private:
    bool UseDontDestroyOnLoad() const override { return true; }
    void OnStart() override;
    void OnDestroy() override;

    engine::Routine Show(engine::Completion<bool> watched);

    void OnAdvertReady(const std::string& placement) override;
    void OnAdvertError(const std::string& message) override;
    void OnAdvertStarted(const std::string& placement) override;
    void OnAdvertFinished(const std::string& placement, engine::ShowResult result) override;

    /// Set from the moment an advert is asked for, the wait for it included.
    std::optional<engine::Completion<bool>> _adShowingTask;
};

}  // namespace meta
