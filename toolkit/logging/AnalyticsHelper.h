#pragma once

#include <functional>
#include <string_view>

namespace toolkit {

/// Every usage event goes through here, so that the log tells what was sent.
class AnalyticsHelper {
public:
    using AnalyticsEventCall = std::function<void()>;

    /// A development build stands in for the editor: it sends only while the stored "Debug.SendAnalytics" is not 0.
    static void Send(const AnalyticsEventCall& eventCall, std::string_view eventName);
};

}  // namespace toolkit
