#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

/// Hears what the advert service does. It is implemented by an `Object`.
class IAdvertListener {
public:
    virtual ~IAdvertListener() = default;

    virtual void OnAdvertReady(const std::string& placement) = 0;
    virtual void OnAdvertError(const std::string& message) = 0;
    virtual void OnAdvertStarted(const std::string& placement) = 0;
    virtual void OnAdvertFinished(const std::string& placement, ShowResult result) = 0;
};

/// The advert service. It shows the local template "ui/advert" (see `PlaceholderAdvert`) and uses no network.
/// Every `Show` is answered by exactly one finish notice.
class Adverts {
public:
    static constexpr const char* NetworkName = "Local";
    static constexpr const char* RewardedPlacement = "rewardedVideo";

    /// How tests and the driver make the service misbehave.
    struct Faults {
        bool NotReady = false;
        bool FailsToPlay = false;
    };
    static Faults& Simulated();

    static void SetListener(IAdvertListener* listener);
    static void Initialize(std::string_view gameId);
    static bool IsReady(std::string_view placement);
    static void Show(const std::string& placement);

private:
    friend class PlaceholderAdvert;
    static void Finish(const std::string& placement, ShowResult result);
};

}  // namespace engine
