/*
 * Fills a label once at start, so the frame rate is the one StartUp has measured by then.
 */
#include "meta/startup/VersionInfos.h"

#include "engine/canvas/text/Label.h"
#include "engine/host/Application.h"
#include "meta/startup/StartUp.h"

namespace meta {

using namespace engine;

void VersionInfos::Describe(Type<VersionInfos>& type) {
    type.Field("_text", &VersionInfos::_text).Required();
}

const std::string& VersionInfos::Version() {
    static const std::string version = Application::Version();
    return version;
}

void VersionInfos::OnStart() {
    // Rounded and padded to two digits: 9.4 shows as 09, and 0, before any measurement, as 00.
    _text->SetText(fmt::format("v{0}:{1:02}", Version(), std::lround(StartUp::BenchmarkFPS())));
}

}  // namespace meta
