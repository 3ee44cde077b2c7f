/*
 * Turns one advert step into an analytics event. The enum value picks a pair of names, then the
 * payload and a readable text are built side by side, and both go to AnalyticsHelper::Send, with
 * the real sending wrapped in a lambda.
 */
#include "meta/backend/AdvertAnalytics.h"

#include "engine/host/Analytics.h"
#include "meta/backend/Backend.h"
#include "toolkit/logging/AnalyticsHelper.h"

namespace meta {

using namespace engine;

namespace {

struct EventNames {
    const char* Sent;
    const char* Logged;
};

/// In the order of `AdvertEvent`.
constexpr EventNames Names[] = {{"ad_offer", "AdOffer"},
                                {"ad_start", "AdStart"},
                                {"ad_complete", "AdComplete"},
                                {"post_ad_action", "PostAdAction"}};

}  // namespace

void SendAdvertEvent(AdvertEvent event, const std::string& placement, const std::string& reward) {
    // The enum value is the index, so PostAction, 3, picks "post_ad_action"; a new event needs its
    // row at the same place in Names.
    const EventNames& names = Names[static_cast<int>(event)];
    Value data = Value::Object({{"rewarded", true}, {"network", Adverts::NetworkName}, {"placement_id", placement}});
    std::string details = fmt::format("rewarded: true, {}, {}", Adverts::NetworkName, placement);
    if (!reward.empty()) {
        data["reward"] = reward;
        // Doubled braces print as single ones: the reward Gem adds ", { reward: Gem }".
        details += fmt::format(", {{ reward: {} }}", reward);
    }
    toolkit::AnalyticsHelper::Send([&] { Analytics::Send(names.Sent, data); },
                                   fmt::format("{}({})", names.Logged, details));
}

}  // namespace meta
