/*
 * Logs each usage event by name, then runs the caller's callback unless a development build holds
 * it back.
 */
#include "toolkit/logging/AnalyticsHelper.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Settings.h"

namespace toolkit {

using namespace engine;

void AnalyticsHelper::Send(const AnalyticsEventCall& eventCall, std::string_view eventName) {
    const bool isHeldBack = Application::IsDevelopmentBuild && Settings::GetInt("Debug.SendAnalytics") == 0;
    // Logged before the call, so the line exists even if the callback throws.
    Log::Info("AnalyticsEvent <b>{0}</b> called{1}", eventName, isHeldBack ? " (not sent in Editor)" : "");
    if (!isHeldBack) eventCall();
}

}  // namespace toolkit
